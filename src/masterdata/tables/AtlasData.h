#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/AtlasData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of the atlas table, loaded and kept without a reader (key: Id).
class AtlasData final : public TableRow<masterdata::AtlasData, masterdata::AtlasDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "AtlasData";
    using TableRow::TableRow;
};

using AtlasDataList = TableList<AtlasData>;

}  // namespace orvane
