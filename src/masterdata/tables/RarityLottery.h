#pragma once
#include <string_view>
#include <vector>

#include "masterdata/RarityLottery_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A row of RarityLottery: one weighted rarity outcome of a weapon.
class RarityLottery final : public TableRow<masterdata::RarityLottery, masterdata::RarityLotteryList, int32_t> {
public:
    static constexpr std::string_view TableName = "RarityLottery";
    using TableRow::TableRow;

    // The rows of a weapon, in table order (empty without the table).
    static std::vector<RarityLottery> OfWeapon(const MasterDataHost& host, int32_t weaponId);
    // The weighted draw among the weapon's rows; std::logic_error when the weapon has none.
    static RarityLottery Draw(const MasterDataHost& host, int32_t weaponId);
    static int32_t WeightOf(const RarityLottery& row) { return row->Weight(); }
};

using RarityLotteryList = TableList<RarityLottery>;

}  // namespace orvane
