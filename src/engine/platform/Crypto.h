#pragma once
// The cryptographic primitives the save record is built on: MD5, two-key Triple DES in ECB mode
// with PKCS#7 padding, and standard Base64 (no line breaks).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class Crypto {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Md5Digest = std::array<std::uint8_t, 16>;
    static constexpr std::size_t kTripleDesKeySize = 16;

    static Md5Digest Md5(std::span<const std::uint8_t> data);
    static Md5Digest Md5(std::string_view text);

    // Two-key Triple DES (K1, K2, K1) in ECB mode with PKCS#7 padding. Nullopt when the key is
    // not 16 bytes or the cipher is not available.
    static std::optional<Bytes> TripleDesEncrypt(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> plain);
    // Nullopt on a wrong key size, a length that is not a positive multiple of 8, or bad
    // padding (which is what a wrong key usually gives).
    static std::optional<Bytes> TripleDesDecrypt(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> cipher);

    // Standard alphabet with '=' padding.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Canonical Base64 only: length a multiple of 4, padding only at the end, unused bits zero,
    // no whitespace. Nullopt otherwise.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    static std::span<const std::uint8_t> AsBytes(std::string_view text);
    static std::string ToString(std::span<const std::uint8_t> bytes);
};

}  // namespace quillmere
