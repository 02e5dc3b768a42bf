#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/ItemData_generated.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// An item row (key: Id). EffectId names the item's effect group and its primary effect row.
class ItemData final : public TableRow<masterdata::ItemData, masterdata::ItemDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ItemData";
    using TableRow::TableRow;

    // The rows applied when the item is used, in table order (EffectId as group).
    std::vector<ItemEffectData> EffectGroup(std::span<const ItemEffectData> effects) const;
    // The row that commands and reward lines read (EffectId as key); the empty row when missing.
    ItemEffectData PrimaryEffect(const MasterDataHost& host) const;
    // Whether a pickup of the item enters the collected list: it has an entry not yet collected.
    bool Collects(std::span<const int32_t> collectedIds) const;
    // The purchase animation, 0 to 5, or -1 for none.
    int32_t ShopAnimationIndex() const;
    // Whether the item may enter the item service's first item list: its own effect rows (its group
    // or its primary row) hold a row of kind 16.
    bool HasListEffect(std::span<const ItemEffectData> effects) const;

    // The count test of item commands: mode 0 equal, 1 at least, 2 at most; any other mode is false.
    static bool CompareCount(int32_t mode, int64_t held, int64_t wanted);

    // Sum of the effect-group Amounts of the listed items that have a row.
    static float BonusTotal(const MasterDataHost& host, std::span<const int32_t> itemIds);
};

using ItemDataList = TableList<ItemData>;

}  // namespace orvane
