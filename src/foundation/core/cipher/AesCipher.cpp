/*
 * Runs AES-256-CBC over whole buffers through OpenSSL's EVP interface. SetKey and SetIV check and
 * copy their input, and both must be called before Encrypt or Decrypt, which share Transform and
 * differ in its direction flag. OpenSSL failures leave as CryptographicException, wrong use as
 * standard logic errors.
 */
#include "foundation/core/cipher/AesCipher.h"

#include "foundation/core/cipher/CryptographicException.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace orvane {
namespace {

// Frees the context on every exit from Transform, including the throws.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

[[noreturn]] void ThrowOpenSslError(const char* what) {
    std::string message = what;
    // Reports the oldest queued error and then clears the rest, so that a later failure does not
    // pick up a leftover message.
    if (unsigned long code = ERR_get_error(); code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        message += ": ";
        message += text;
    }
    ERR_clear_error();
    throw CryptographicException(message);
}

}  // namespace

void AesCipher::SetKey(std::span<const uint8_t> key) {
    if (key.size() != static_cast<size_t>(KeySize() / 8)) {
        throw std::invalid_argument("AesCipher: key must be " + std::to_string(KeySize() / 8) + " bytes");
    }
    key_.assign(key.begin(), key.end());
}

void AesCipher::SetIV(std::span<const uint8_t> iv) {
    if (iv.size() != static_cast<size_t>(BlockSize() / 8)) {
        throw std::invalid_argument("AesCipher: IV must be " + std::to_string(BlockSize() / 8) + " bytes");
    }
    iv_.assign(iv.begin(), iv.end());
}

std::vector<uint8_t> AesCipher::Encrypt(std::span<const uint8_t> data) const { return Transform(data, true); }

std::vector<uint8_t> AesCipher::Decrypt(std::span<const uint8_t> data) const { return Transform(data, false); }

std::vector<uint8_t> AesCipher::Transform(std::span<const uint8_t> data, bool encrypt) const {
    if (key_.empty() || iv_.empty()) {
        throw std::logic_error("AesCipher: key and IV must be set before a transform");
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        ThrowOpenSslError("AesCipher: cannot create a cipher context");
    }
    // Each call starts again from the stored vector, so one transform does not chain on from the
    // previous one.
    if (EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key_.data(), iv_.data(), encrypt ? 1 : 0, nullptr) != 1) {
        ThrowOpenSslError("AesCipher: cannot initialise the cipher");
    }

    const size_t block = static_cast<size_t>(BlockSize() / 8);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 32 input bytes encrypt to 48.
    std::vector<uint8_t> out(data.size() + block);
    size_t written = 0;
    // EVP lengths are int: feed very large buffers in whole-block chunks.
    constexpr size_t maxChunk = (static_cast<size_t>(INT_MAX) / 16 - 1) * 16;
    // A full chunk is 2147483616 bytes, which leaves room for a held-back block within int. Empty
    // input skips the loop: encrypting it yields one block of padding, decrypting it fails in the
    // final step.
    for (size_t offset = 0; offset < data.size();) {
        const size_t chunk = std::min(maxChunk, data.size() - offset);
        int outLength = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &outLength, data.data() + offset,
                             static_cast<int>(chunk)) != 1) {
            ThrowOpenSslError("AesCipher: transform failed");
        }
        // Advances by the bytes produced, not consumed: the cipher holds back a partial block and,
        // when decrypting, the last full one until the final call.
        written += static_cast<size_t>(outLength);
        offset += chunk;
    }
    int finalLength = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalLength) != 1) {
        ThrowOpenSslError(encrypt ? "AesCipher: final block failed" : "AesCipher: bad length or padding");
    }
    written += static_cast<size_t>(finalLength);
    // Drops the unused tail of the buffer.
    out.resize(written);
    return out;
}

}  // namespace orvane
