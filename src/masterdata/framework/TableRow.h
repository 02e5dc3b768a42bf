#pragma once
#include <cstdint>
#include <string_view>

#include <flatbuffers/flatbuffers.h>

#include "masterdata/framework/ByteBuffer.h"

namespace orvane {

namespace detail {
// A buffer whose root is a table without fields: read as any table type, every field yields its default.
const flatbuffers::Table* EmptyTable();
}  // namespace detail

// Base of every master-data row type: a table position in a buffer and a shared reference to that
// buffer. The empty row has no buffer; reading it through -> yields every field's default.
//   Fb: the generated row table, FbList: the generated list root, KeyT: int32_t or int64_t (field 0).
template <class Fb, class FbList, class KeyT>
class TableRow {
public:
    using Table = Fb;
    using ListTable = FbList;
    using Key = KeyT;

    TableRow() = default;
    TableRow(ByteBufferPtr buffer, uint32_t position) : buffer_(std::move(buffer)), position_(position) {}

    const ByteBufferPtr& Buffer() const { return buffer_; }
    uint32_t Position() const { return position_; }
    bool HasBuffer() const { return buffer_ != nullptr; }
    explicit operator bool() const { return HasBuffer(); }

    // The generated accessors of the row.
    const Fb* Get() const {
        return reinterpret_cast<const Fb*>(buffer_ ? reinterpret_cast<const flatbuffers::Table*>(buffer_->data() + position_)
                                                   : detail::EmptyTable());
    }
    const Fb* operator->() const { return Get(); }

    // Field 0, sign-extended to the 64-bit key.
    int64_t KeyValue() const {
        return static_cast<int64_t>(reinterpret_cast<const flatbuffers::Table*>(Get())->GetField<KeyT>(
            flatbuffers::FieldIndexToOffset(0), 0));
    }

    // A text field as a view; absent text reads as the empty view.
    static std::string_view Text(const flatbuffers::String* s) {
        return s ? std::string_view(s->c_str(), s->size()) : std::string_view();
    }

private:
    ByteBufferPtr buffer_;
    uint32_t position_ = 0;
};

}  // namespace orvane
