/*
 * Turns bytes into hex and Base64 and back, draws random tokens, and checks text before other code
 * relies on it. The UTF-8 functions share one decoder, NextCodePoint, which moves the caller's
 * index only past a good sequence. Checks report failure by their return value, while a failing
 * random generator throws. Nothing here keeps state between calls.
 */
#include "common/Text.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <chrono>
#include <stdexcept>

namespace quillmere::server {

namespace {
std::string Hex(const unsigned char* data, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (std::size_t i = 0; i < n; ++i) {
        // The high four bits come first: 0x3F gives "3" and then "f".
        out[2 * i] = digits[data[i] >> 4];
        out[2 * i + 1] = digits[data[i] & 15];
    }
    return out;
}

// The code point at text[i], advancing i; -1 for a broken sequence.
long NextCodePoint(std::string_view text, std::size_t& i) {
    // Unsigned, because a plain char may be negative from 0x80 up and would then pass as ASCII.
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    long cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07;
    } else {
        return -1;
    }
    // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text is refused before it is read.
    if (i + extra >= text.size()) return -1;
    for (int k = 1; k <= extra; ++k) {
        const auto d = static_cast<unsigned char>(text[i + k]);
        if ((d & 0xC0) != 0x80) return -1;
        // Each following byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 is 0xE9.
        cp = (cp << 6) | (d & 0x3F);
    }
    static const long minimum[] = {0, 0x80, 0x800, 0x10000};
    // The table gives the smallest value that needs this many following bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += extra + 1;
    return cp;
}
}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return Hex(digest, sizeof digest);
}

std::string RandomHex(std::size_t n) {
    std::string raw(n, '\0');
    // Throwing keeps the zero-filled buffer from ever being returned as a token.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(n)) != 1)
        throw std::runtime_error("the system's random generator failed");
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), n);
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes take 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alnum =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // Padding may stand only in the last two places, and the test after the next refuses
        // "AB=C", where a character follows it.
        const bool pad = c == '=' && i + 2 >= text.size();
        if (!alnum && !pad) return std::nullopt;
        if (c == '=' && i + 1 < text.size() && text[i + 1] != '=') return std::nullopt;
    }
    std::string out(3 * (text.size() / 4), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts padding as zero bytes. "TQ==" decodes to 3 bytes, and the two "="
    // bring that down to 1.
    if (!text.empty() && text.back() == '=') --size;
    if (text.size() > 1 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    // A broken sequence leaves i where it was, so the loop has to end there.
    while (i < text.size())
        if (NextCodePoint(text, i) < 0) return false;
    return true;
}

std::size_t CodePoints(std::string_view text) {
    // Counting stops at the first broken sequence, so for invalid text the result covers only what
    // precedes it.
    std::size_t i = 0, n = 0;
    while (i < text.size() && NextCodePoint(text, i) >= 0) ++n;
    return n;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool IsHexKey(std::string_view key) {
    // Uppercase digits are refused below, so a key has just one accepted spelling.
    if (key.size() != 64) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::int64_t NowMs() {
    // Wall-clock time since 1970, which can jump when the system clock is set.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace quillmere::server
