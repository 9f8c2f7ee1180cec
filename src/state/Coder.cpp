#include "state/Coder.h"

#include <optional>

#include "engine/platform/Crypto.h"
#include "state/GameSettings.h"

namespace quillmere {

namespace {
std::optional<std::string>& PhraseOverride() {
    static std::optional<std::string> phrase;
    return phrase;
}
}  // namespace

std::string Coder::hash() { return PhraseOverride() ? *PhraseOverride() : GameSettings::GetText("CoderPassPhrase"); }

void Coder::SetPassPhrase(std::string phrase) { PhraseOverride() = std::move(phrase); }

std::string Coder::Encrypt(std::string_view data) {
    auto key = Crypto::Md5(hash());
    auto cipher = Crypto::TripleDesEncrypt(key, Crypto::AsBytes(data));
    if (!cipher) return "ERROR";
    return Crypto::Base64Encode(*cipher);
}

std::string Coder::Decrypt(std::string_view data) {
    if (data.empty()) return "ERROR";
    auto bytes = Crypto::Base64Decode(data);
    if (!bytes) return "ERROR";
    auto key = Crypto::Md5(hash());
    auto plain = Crypto::TripleDesDecrypt(key, *bytes);
    if (!plain) return "ERROR";
    return Crypto::ToString(*plain);
}

}  // namespace quillmere
