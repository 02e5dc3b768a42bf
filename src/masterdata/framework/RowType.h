#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "masterdata/framework/MasterDataTables.h"

namespace orvane {

// The identity of a master-data row type: a dense index (the registry's slot for it) and its full
// type name (namespace, dot, table name).
struct RowType {
    size_t Index;
    std::string FullName;
};

namespace detail {
size_t NextRowTypeIndex();
// A new row type of the table: the next index and the full name.
RowType MakeRowType(std::string_view table);
}  // namespace detail

// The one RowType of row type T (T::TableName names its table).
template <class T>
const RowType& RowTypeOf() {
    static const RowType type = detail::MakeRowType(T::TableName);
    return type;
}

// RowTypeOf<T>().Index, kept where each typed read reaches it without a call.
template <class T>
size_t RowTypeIndex() {
    static const size_t index = RowTypeOf<T>().Index;
    return index;
}

}  // namespace orvane
