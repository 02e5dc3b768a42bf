/*
 * Encrypts and decrypts data under a key derived from a pass phrase and a salt text. The salt is
 * converted to UTF-32LE, PBKDF2 with HMAC-SHA1 stretches both into one byte stream, and the stream
 * is split into the key and the initialisation vector of the caller's AesCipher. Pass phrase, salt
 * text and iteration count, as well as the salt encoding and the split, must be the same on both
 * sides, or data written earlier can no longer be read.
 */
#include "foundation/core/cipher/SaveCipher.h"

#include "foundation/core/cipher/CryptographicException.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <iconv.h>

#include <cerrno>
#include <climits>
#include <stdexcept>

namespace orvane {
namespace {

// Owns one iconv handle. Copying is disabled because two owners would close the same handle twice.
class Utf32Converter {
public:
    Utf32Converter() : handle_(iconv_open("UTF-32LE", "UTF-8")) {
        // iconv_open signals failure with -1, not null. Throwing from the constructor means the
        // destructor does not run, so the invalid handle is never closed.
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("SaveCipher: UTF-32LE conversion is not available");
        }
    }
    ~Utf32Converter() { iconv_close(handle_); }
    Utf32Converter(const Utf32Converter&) = delete;
    Utf32Converter& operator=(const Utf32Converter&) = delete;

    std::vector<uint8_t> Convert(std::string_view text) {
        if (text.empty()) return {};
        // Every UTF-8 sequence yields one code point of 4 bytes, at most one per input byte.
        std::vector<uint8_t> out(text.size() * 4);
        // iconv takes a non-const pointer for its input but does not write through it.
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* outPtr = reinterpret_cast<char*>(out.data());
        size_t outLeft = out.size();
        // A sequence cut off at the end of the text also counts as an error here.
        if (iconv(handle_, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            throw std::invalid_argument("SaveCipher: salt text is not valid UTF-8");
        }
        // Trims to the bytes written: a two-byte character reserves 8 bytes and uses 4.
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::vector<uint8_t> SaveCipher::SaltEncoding(std::string_view text) { return Utf32Converter().Convert(text); }

std::vector<uint8_t> SaveCipher::DeriveBytes(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                             int32_t iterations, size_t length) {
    // The lengths are passed to OpenSSL as int, so larger values are refused before the casts.
    if (iterations < 1 || password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) {
        throw std::invalid_argument("SaveCipher: bad key-derivation arguments");
    }
    std::vector<uint8_t> out(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                               salt.data(), static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               out.data()) != 1) {
        // The queue is emptied so that this failure does not show up in the message of a later
        // cipher error.
        ERR_clear_error();
        throw CryptographicException("SaveCipher: key derivation failed");
    }
    return out;
}

SaveCipher::KeyAndIv SaveCipher::DeriveKeyAndIv(std::string_view passPhrase, std::string_view saltText,
                                                 int32_t keySizeBits, int32_t blockSizeBits, int32_t iterations) {
    if (keySizeBits <= 0 || keySizeBits % 8 != 0 || blockSizeBits <= 0 || blockSizeBits % 8 != 0) {
        throw std::invalid_argument("SaveCipher: key and block sizes must be positive whole bytes");
    }
    std::vector<uint8_t> salt = SaltEncoding(saltText);
    // Short salts are filled with zero bytes up to 8. One ASCII character gives 4 bytes and gets 4
    // zeros; two characters already give 8 and stay as they are.
    if (salt.size() < 8) {
        salt.resize(8, 0);
    }
    const auto keyBytes = static_cast<size_t>(keySizeBits / 8);
    const auto ivBytes = static_cast<size_t>(blockSizeBits / 8);
    const std::span<const uint8_t> password(reinterpret_cast<const uint8_t*>(passPhrase.data()), passPhrase.size());
    // An iteration count of zero or less selects DefaultIterations. Key and vector come from a
    // single derivation: sizes of 256 and 128 bits ask for 48 bytes, of which the first 32 become
    // the key and the last 16 the vector.
    std::vector<uint8_t> stream =
        DeriveBytes(password, salt, iterations > 0 ? iterations : DefaultIterations, keyBytes + ivBytes);

    KeyAndIv result;
    result.Key.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(keyBytes));
    result.Iv.assign(stream.begin() + static_cast<std::ptrdiff_t>(keyBytes), stream.end());
    return result;
}

namespace {

// Replaces the key and vector of the caller's cipher, which keeps them after the call. The
// derivation is repeated on each Encrypt and Decrypt, at a cost that grows with the iteration
// count.
void SetDerivedKey(AesCipher& cipher, std::string_view passPhrase, std::string_view saltText, int32_t iterations) {
    SaveCipher::KeyAndIv derived =
        SaveCipher::DeriveKeyAndIv(passPhrase, saltText, cipher.KeySize(), cipher.BlockSize(), iterations);
    cipher.SetKey(derived.Key);
    cipher.SetIV(derived.Iv);
}

}  // namespace

std::vector<uint8_t> SaveCipher::Encrypt(AesCipher& cipher, std::span<const uint8_t> data, std::string_view passPhrase,
                                         std::string_view saltText, int32_t iterations) {
    SetDerivedKey(cipher, passPhrase, saltText, iterations);
    return cipher.Encrypt(data);
}

// A wrong pass phrase or salt is not detected as such: it gives a different key, which usually
// surfaces as a padding failure thrown by the cipher.
std::vector<uint8_t> SaveCipher::Decrypt(AesCipher& cipher, std::span<const uint8_t> data, std::string_view passPhrase,
                                         std::string_view saltText, int32_t iterations) {
    SetDerivedKey(cipher, passPhrase, saltText, iterations);
    return cipher.Decrypt(data);
}

}  // namespace orvane
