#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orvane {

// The bytes of one master-data table, never changed once made; rows share it by reference.
class ByteBuffer {
public:
    explicit ByteBuffer(std::vector<uint8_t> bytes, size_t position = 0)
        : bytes_(std::move(bytes)), position_(position) {}

    const uint8_t* data() const { return bytes_.data(); }
    size_t size() const { return bytes_.size(); }
    // Where the root offset stands.
    size_t Position() const { return position_; }
    std::span<const uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t position_;
};

using ByteBufferPtr = std::shared_ptr<const ByteBuffer>;

}  // namespace orvane
