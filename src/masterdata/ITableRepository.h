#pragma once
#include <cstdint>
#include <vector>

#include "masterdata/ByteBuffer.h"

namespace orvane {

// The face of a table repository that the registry loads and clears.
class ITableRepository {
public:
    virtual ~ITableRepository() = default;
    // Adds one buffer of the table; a buffer that fails verification is logged and adds nothing.
    virtual void Register(const ByteBufferPtr& buffer) = 0;
    virtual void Clear() = 0;

    // Wraps the bytes in a buffer at read position 0 and registers it.
    void RegisterBytes(std::vector<uint8_t> bytes) { Register(std::make_shared<const ByteBuffer>(std::move(bytes))); }
};

}  // namespace orvane
