#pragma once
#include <cstdint>

#include "masterdata/framework/ByteBuffer.h"

namespace orvane {

// The list root of one loaded table buffer of row type Row: its position and the buffer.
template <class Row>
class TableList {
public:
    TableList() = default;
    TableList(ByteBufferPtr buffer, uint32_t position) : buffer_(std::move(buffer)), position_(position) {}

    const ByteBufferPtr& Buffer() const { return buffer_; }
    uint32_t Position() const { return position_; }

private:
    ByteBufferPtr buffer_;
    uint32_t position_ = 0;
};

// One registered list root; sources are told apart by identity.
template <class Row>
class ListWrapper {
public:
    explicit ListWrapper(TableList<Row> list) : List(std::move(list)) {}
    const TableList<Row> List;
};

}  // namespace orvane
