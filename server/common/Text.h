#pragma once
// Small helpers the games service uses on every request: hashes, random tokens, Base64 and the
// checks every text from the network goes through.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere::server {

// SHA-256 of the bytes, as 64 lowercase hex digits. Device keys and session tokens are kept
// only in this form.
std::string Sha256Hex(std::string_view bytes);
// n random bytes from the system's generator, as 2n lowercase hex digits.
std::string RandomHex(std::size_t n);

std::string Base64Encode(std::string_view bytes);
// Nothing when the text is not strict Base64 (no line breaks, correct padding).
std::optional<std::string> Base64Decode(std::string_view text);

bool IsValidUtf8(std::string_view text);
// Number of code points of a valid UTF-8 text.
std::size_t CodePoints(std::string_view text);

// (Display names: common/Names.h.)
// Saved-game and board names: 1 to 64 of A-Z a-z 0-9 _ - .
bool IsPlainName(std::string_view name);
// 64 lowercase hex digits (a 32-byte key).
bool IsHexKey(std::string_view key);

std::int64_t NowMs();

}  // namespace quillmere::server
