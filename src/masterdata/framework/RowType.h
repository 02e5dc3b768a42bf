#pragma once
#include <cstddef>
#include <string>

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
}  // namespace detail

// The one RowType of row type T (T::TableName names its table).
template <class T>
const RowType& RowTypeOf() {
    static const RowType type{detail::NextRowTypeIndex(),
                              std::string(MasterDataTables::TypeNamespace) + "." + std::string(T::TableName)};
    return type;
}

// RowTypeOf<T>().Index, kept where each typed read reaches it without a call.
template <class T>
size_t RowTypeIndex() {
    static const size_t index = RowTypeOf<T>().Index;
    return index;
}

}  // namespace orvane
