#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/ItemShopData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A row of the item shop stock (key: Id, 64-bit): one item at a price in one shop.
class ItemShopData final : public TableRow<masterdata::ItemShopData, masterdata::ItemShopDataList, int64_t> {
public:
    static constexpr std::string_view TableName = "ItemShopData";
    using TableRow::TableRow;

    // The rows of the shop in ascending ItemId, equal ids in table order; empty when none.
    static std::vector<ItemShopData> Stock(const MasterDataHost& host, int32_t shopId);
    // The buy action is enabled while the balance covers the price.
    bool IsAffordable(int64_t balance) const { return balance >= Get()->Price(); }
};

using ItemShopDataList = TableList<ItemShopData>;

}  // namespace orvane
