#pragma once
// The text cipher of the save record and of every encoded number: Triple DES (two keys, ECB,
// PKCS#7) under the MD5 of the pass phrase, carried as Base64 text.
#include <string>
#include <string_view>

namespace quillmere {

class Coder {
public:
    // The pass phrase; by default the setting "CoderPassPhrase".
    static std::string hash();
    static void SetPassPhrase(std::string phrase);  // tests and the settings loader

    static std::string Encrypt(std::string_view data);
    // "ERROR" on any failure: not Base64, a wrong length, bad padding.
    static std::string Decrypt(std::string_view data);
};

}  // namespace quillmere
