#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

// AES with a 256-bit key and a 128-bit block, CBC mode, PKCS#7 padding.
// Holds the key and initialisation vector used by the next transform; not safe for
// concurrent use (callers that share one object serialise their calls).
class AesCipher {
public:
    AesCipher() = default;

    int32_t KeySize() const { return 256; }    // bits
    int32_t BlockSize() const { return 128; }  // bits

    const std::vector<uint8_t>& Key() const { return key_; }
    void SetKey(std::span<const uint8_t> key);  // std::invalid_argument unless KeySize() / 8 bytes
    const std::vector<uint8_t>& IV() const { return iv_; }
    void SetIV(std::span<const uint8_t> iv);  // std::invalid_argument unless BlockSize() / 8 bytes

    // Transforms a whole buffer in one final-block operation.
    // Encrypt pads; Decrypt checks and removes the padding and throws CryptographicException
    // on a length that is not a whole number of blocks or on bad padding.
    // Both throw std::logic_error while the key or the vector is unset.
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> data) const;
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> data) const;

private:
    std::vector<uint8_t> Transform(std::span<const uint8_t> data, bool encrypt) const;

    std::vector<uint8_t> key_;
    std::vector<uint8_t> iv_;
};

}  // namespace orvane
