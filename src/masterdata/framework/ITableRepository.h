#pragma once
#include <cstdint>
#include <vector>

#include "masterdata/framework/ByteBuffer.h"

namespace orvane {

struct RowType;

// The face of a table repository that the registry loads and clears.
class ITableRepository {
public:
    virtual ~ITableRepository() = default;
    // Adds one buffer of the table; a buffer that fails verification is logged and adds nothing.
    virtual void Register(const ByteBufferPtr& buffer) = 0;
    virtual void Clear() = 0;

    // Itself as the TableRepository of the row type when it is the one of `rowType`, else null;
    // asked once, when the registry stores the repository.
    virtual void* RowsOf(const RowType& rowType) {
        (void)rowType;
        return nullptr;
    }

    // Wraps the bytes in a buffer at read position 0 and registers it.
    void RegisterBytes(std::vector<uint8_t> bytes) { Register(std::make_shared<const ByteBuffer>(std::move(bytes))); }
};

}  // namespace orvane
