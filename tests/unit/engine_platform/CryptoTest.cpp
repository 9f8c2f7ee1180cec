/*
 * Checks the digest, cipher and Base64 helpers against fixed answers, then feeds the decoders
 * input they must refuse. Hex and FromHex translate between bytes and readable text so that the
 * expected values can stand in the tables. Cipher and Base64 cases run both ways: the encoded form
 * must match exactly, and decoding it must return the original text. Refusal shows as an empty
 * result that the caller has to test before use.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/platform/Crypto.h"

using namespace quillmere;

namespace {
// Two lower-case digits per byte, with leading zeros kept, so byte 5 becomes "05"; the buffer's
// third char holds the terminator.
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    char buf[3];
    for (auto b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}
// Reads two digits at a time. The i + 1 bound drops a single digit left at the end, so "abc" gives
// one byte, 0xab.
Crypto::Bytes FromHex(std::string_view hex) {
    Crypto::Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}
// 32 digits make the 16 bytes the cipher takes as its key. The expected cipher texts below hold
// for this key only.
const Crypto::Bytes kKey = FromHex("0123456789abcdeffedcba9876543210");
}  // namespace

TEST(Crypto, Md5KnownAnswers) {
    EXPECT_EQ(Hex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Crypto::Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

// Expected values from `openssl enc -des-ede -K 0123456789abcdeffedcba9876543210 -nosalt`.
TEST(Crypto, TripleDesKnownAnswersAndRoundTrip) {
    struct Case {
        std::string plain;
        std::string cipherHex;
    };
    // Padding always adds 1 to 8 bytes, so the 19 characters of the last row become 24 bytes.
    // Blocks are enciphered independently of each other, which is why the padding block of the
    // empty text, 2e24eeb85aef49ae, appears again at the end of "12345678".
    const Case cases[] = {
        {"", "2e24eeb85aef49ae"},  // a whole block of padding
        {"abc", "9a6b3e68c3245c62"},
        {"12345678", "41d2ffba3cdc15fe2e24eeb85aef49ae"},  // exact block: padding block added
        {"The quick brown fox", "ae904afd69fe1c514be1efd932e34fac85f357a89b72a3bb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        auto cipher = Crypto::TripleDesEncrypt(kKey, Crypto::AsBytes(c.plain));
        ASSERT_TRUE(cipher);
        EXPECT_EQ(Hex(*cipher), c.cipherHex);
        auto plain = Crypto::TripleDesDecrypt(kKey, *cipher);
        ASSERT_TRUE(plain);
        EXPECT_EQ(Crypto::ToString(*plain), c.plain);
    }
}

// Only 16-byte keys are accepted: one byte less is refused, and so is the 24-byte length used for
// triple DES with three separate keys.
TEST(Crypto, TripleDesRejectsBadInput) {
    const Crypto::Bytes shortKey(15, 1), longKey(24, 1);
    EXPECT_FALSE(Crypto::TripleDesEncrypt(shortKey, Crypto::AsBytes("abc")));
    EXPECT_FALSE(Crypto::TripleDesEncrypt(longKey, Crypto::AsBytes("abc")));
    EXPECT_FALSE(Crypto::TripleDesDecrypt(shortKey, FromHex("9a6b3e68c3245c62")));

    struct Case {
        const char* what;
        Crypto::Bytes cipher;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a whole block", FromHex("9a6b3e68c3245c")},
        {"block and a half", FromHex("41d2ffba3cdc15fe2e24eeb8")},
        // The first block alone decrypts to "12345678": its last byte is no valid padding.
        {"bad padding", FromHex("41d2ffba3cdc15fe")},
    };
    // The key is the right one here, so a refusal can only come from the cipher text itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Crypto::TripleDesDecrypt(kKey, c.cipher));
    }
}

// Covers the three possible endings: no padding, one sign and two signs. The row of high bytes
// needs '/' from the end of the alphabet and would go wrong if chars were widened with their sign.
TEST(Crypto, Base64KnownAnswers) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes(plain)), encoded);
        auto decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(Crypto::ToString(*decoded), plain);
    }
    // Runs every byte value through both directions. 256 is 85 groups of three plus one byte, so
    // the text also ends in two padding signs.
    Crypto::Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

// Decoding is strict, so each byte sequence has one accepted text. In "Zg==" the g stands for
// 100000, whose last four bits belong to no byte and are zero; h is 100001, so "Zh==" would give
// the same "f" from a second spelling and is refused.
TEST(Crypto, Base64RejectsInvalidText) {
    const char* cases[] = {
        "Zg",          // missing padding
        "Zg=",         // wrong length
        "Zm9v=",       // wrong length
        "Z===",        // too much padding
        "Zg==Zg==",    // padding in the middle
        "Zm9v\r\nZg",  // line break
        "Zm 9",        // space
        "Zm-v",        // URL-safe alphabet
        "Zm9\x80",     // not ASCII
        "Zh==",        // unused bits set
        "Zm9=",        // unused bits set
        "=Zg=",        // padding first
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Crypto::Base64Decode(text));
    }
}
