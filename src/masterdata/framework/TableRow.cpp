/*
 * Supplies the field-less table that a row without a buffer is read through.
 */
#include "masterdata/framework/TableRow.h"

#include <vector>

namespace orvane::detail {

const flatbuffers::Table* EmptyTable() {
    // Static, since the returned pointer points into these bytes, which are built once on the
    // first call.
    static const std::vector<uint8_t> bytes = [] {
        flatbuffers::FlatBufferBuilder builder(64);
        const auto start = builder.StartTable();
        builder.Finish(flatbuffers::Offset<flatbuffers::Table>(builder.EndTable(start)));
        return std::vector<uint8_t>(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    }();
    return flatbuffers::GetRoot<flatbuffers::Table>(bytes.data());
}

}  // namespace orvane::detail
