#pragma once

#include "foundation/core/cipher/AesCipher.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

// Enciphers and deciphers whole save buffers. Key and IV come from PBKDF2-HMAC-SHA1 over the
// pass phrase (UTF-8) and the salt text (UTF-32LE, zero-padded to 8 bytes); the output is the
// bare CBC cipher text with PKCS#7 padding, no header. Stateless; the cipher object it is given
// receives the derived key and IV, so calls sharing one object must be serialised by the caller.
class SaveCipher {
public:
    static constexpr int32_t DefaultIterations = 1000;

    struct KeyAndIv {
        std::vector<uint8_t> Key;
        std::vector<uint8_t> Iv;
    };

    // Throws CryptographicException for a buffer that does not decipher (the caller decides
    // what an unreadable file means).
    static std::vector<uint8_t> Encrypt(AesCipher& cipher, std::span<const uint8_t> data, std::string_view passPhrase,
                                        std::string_view saltText, int32_t iterations);
    static std::vector<uint8_t> Decrypt(AesCipher& cipher, std::span<const uint8_t> data, std::string_view passPhrase,
                                        std::string_view saltText, int32_t iterations);

    // Key = the first keySizeBits / 8 bytes of the derived stream, IV = the next blockSizeBits / 8.
    // Iterations of 0 or less use DefaultIterations.
    static KeyAndIv DeriveKeyAndIv(std::string_view passPhrase, std::string_view saltText, int32_t keySizeBits,
                                   int32_t blockSizeBits, int32_t iterations);

    // The salt text's encoding: UTF-32 little-endian, no byte-order mark.
    // std::invalid_argument when the text is not valid UTF-8.
    static std::vector<uint8_t> SaltEncoding(std::string_view text);

    // PBKDF2 (RFC 2898) with HMAC-SHA1: length bytes of output.
    static std::vector<uint8_t> DeriveBytes(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                            int32_t iterations, size_t length);
};

}  // namespace orvane
