/*
 * Computes MD5 digests, encrypts and decrypts with Triple DES, and converts bytes to and from
 * Base64. Both cipher directions go through RunCipher, which borrows the one cipher object that
 * TripleDes fetches on first use and makes a fresh context for each call. Cipher and decoding
 * failures come back as nullopt, while a failed digest comes back as zeros with a log line. Base64
 * treats three bytes as one 24-bit number read as four 6-bit indexes, and decoding accepts just
 * the spelling that encoding would produce.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <memory>

#include "engine/core/Log.h"

namespace quillmere {

namespace {

struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherFree>;
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Two-key Triple DES lives in the default provider of current OpenSSL 3 builds, but some
// builds move it to the legacy provider; load that one only when the cipher is missing.
const EVP_CIPHER* TripleDes() {
    // The lambda runs once, on the first call, and its result is kept even when null: a failed
    // lookup is logged once and later calls get null without a new attempt.
    static CipherPtr cipher = [] {
        CipherPtr c(EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr));
        if (c) return c;
        // Loading a provider by hand stops OpenSSL loading the default one by itself.
        OSSL_PROVIDER_load(nullptr, "default");
        // The provider handles are dropped on purpose of use: nothing here unloads them, and the
        // second fetch needs both to stay loaded.
        if (!OSSL_PROVIDER_load(nullptr, "legacy")) {
            Log::Line(
                "Triple DES is not available: the OpenSSL legacy provider could not be "
                "loaded; saves cannot be encrypted or read");
            return CipherPtr{};
        }
        c.reset(EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr));
        if (!c) Log::Line("Triple DES is not available even with the OpenSSL legacy provider");
        return c;
    }();
    return cipher.get();
}

std::optional<Crypto::Bytes> RunCipher(bool encrypt, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> input) {
    // The init call takes a bare key pointer without a length, so this check is what keeps it from
    // reading past a short key.
    if (key.size() != Crypto::kTripleDesKeySize) return std::nullopt;
    if (!encrypt && (input.empty() || input.size() % 8 != 0)) return std::nullopt;
    const EVP_CIPHER* cipher = TripleDes();
    if (!cipher) return std::nullopt;
    ContextPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), nullptr, encrypt ? 1 : 0, nullptr) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 8 bytes: 5 bytes of input become 8, and 8 become 16. The buffer has room
    // to spare and is cut to the real size at the end.
    Crypto::Bytes out(input.size() + 16);
    int written = 0;
    int total = 0;
    // An empty plain text skips the update and still yields 8 bytes, a whole block of padding from
    // the final call.
    if (!input.empty()) {
        if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
            return std::nullopt;
        total = written;
    }
    // When decrypting, OpenSSL holds back the last block until this call, which checks and strips
    // the padding, so a wrong key usually shows up here and not in the update.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1) return std::nullopt;
    total += written;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

// A character's position is its 6-bit value. Sextet must stay the exact inverse of this table.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// For example 'b' gives 27 and '7' gives 59. The answer -1 also covers '=', which is how padding
// in a wrong place gets rejected.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Crypto::Md5Digest Crypto::Md5(std::span<const std::uint8_t> data) {
    Md5Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size()) {
        Log::Line("MD5 is not available from OpenSSL");
        // Clears whatever a failed call may have left, so the caller gets sixteen zero bytes.
        digest.fill(0);
    }
    return digest;
}

Crypto::Md5Digest Crypto::Md5(std::string_view text) { return Md5(AsBytes(text)); }

std::optional<Crypto::Bytes> Crypto::TripleDesEncrypt(std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> plain) {
    return RunCipher(true, key, plain);
}

std::optional<Crypto::Bytes> Crypto::TripleDesDecrypt(std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> cipher) {
    return RunCipher(false, key, cipher);
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = data.size() - i;
    if (rest == 1) {
        // A lone byte fills the top 8 of 24 bits, so two characters carry it: 0x41 gives indexes
        // 16 and 16, "QQ==".
        std::uint32_t v = data[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Crypto::Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        // Padding is recognised in the last group only; elsewhere '=' reaches Sextet and fails.
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        int s[4];
        for (int k = 0; k < 4 - pad; ++k) {
            s[k] = Sextet(text[i + k]);
            if (s[k] < 0) return std::nullopt;
        }
        for (int k = 4 - pad; k < 4; ++k) s[k] = 0;
        std::uint32_t v = (s[0] << 18) | (s[1] << 12) | (s[2] << 6) | s[3];
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        // "QQ==" gives v = 0x410000 and the byte 0x41. "QR==" gives 0x411000, whose leftover bits
        // are not zero, so it is refused instead of being a second spelling of the same byte.
        if (pad == 2) {
            if (v & 0xFFFF) return std::nullopt;  // bits that no byte uses must be zero
        } else {
            out.push_back(static_cast<std::uint8_t>(v >> 8));
            if (pad == 1) {
                if (v & 0xFF) return std::nullopt;
            } else {
                out.push_back(static_cast<std::uint8_t>(v));
            }
        }
    }
    return out;
}

// The span points into the text and copies nothing, so the text must outlive it.
std::span<const std::uint8_t> Crypto::AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Crypto::ToString(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace quillmere
