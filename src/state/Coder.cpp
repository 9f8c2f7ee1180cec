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
    // Line breaks and blanks inside the Base64 are no part of it: editors and the openssl tool
    // wrap it or end it with a newline. The game itself always writes one line.
    std::string compact;
    compact.reserve(data.size());
    for (char c : data)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') compact += c;
    if (compact.empty()) return "ERROR";
    auto bytes = Crypto::Base64Decode(compact);
    if (!bytes) return "ERROR";
    auto key = Crypto::Md5(hash());
    auto plain = Crypto::TripleDesDecrypt(key, *bytes);
    if (!plain) return "ERROR";
    return Crypto::ToString(*plain);
}

}  // namespace quillmere
