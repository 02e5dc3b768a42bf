#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/FoodShopData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A row of the food shop stock (key: Id, 64-bit): one food at a price in one shop.
class FoodShopData final : public TableRow<masterdata::FoodShopData, masterdata::FoodShopDataList, int64_t> {
public:
    static constexpr std::string_view TableName = "FoodShopData";
    using TableRow::TableRow;

    // The rows of the shop in ascending FoodId, equal ids in table order; empty when none.
    static std::vector<FoodShopData> Stock(const MasterDataHost& host, int32_t shopId);
    // The buy action is enabled while the balance covers the price.
    bool IsAffordable(int64_t balance) const { return balance >= Get()->Price(); }
};

using FoodShopDataList = TableList<FoodShopData>;

}  // namespace orvane
