#pragma once
#include <string_view>

#include "masterdata/Rarity_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of Rarity: a rarity and its text (no reader).
class Rarity final : public TableRow<masterdata::Rarity, masterdata::RarityList, int32_t> {
public:
    static constexpr std::string_view TableName = "Rarity";
    using TableRow::TableRow;
};

using RarityList = TableList<Rarity>;

}  // namespace orvane
