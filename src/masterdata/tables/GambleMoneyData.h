#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/GambleMoneyData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// The dice game's stake for one day and milestone level (key: Id).
class GambleMoneyData final : public TableRow<masterdata::GambleMoneyData, masterdata::GambleMoneyDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "GambleMoneyData";
    static constexpr int32_t MaxMilestoneLevel = 9;
    using TableRow::TableRow;

    // The first row of the day and the milestone level (capped at 9); the empty row when none.
    static GambleMoneyData StakeRow(const MasterDataHost& host, int32_t day, int32_t milestoneLevel);
    // The game may be played when a row matched and the balance covers its stake.
    bool CanPlay(int64_t balance) const { return HasBuffer() && balance >= Get()->Stake(); }
};

using GambleMoneyDataList = TableList<GambleMoneyData>;

}  // namespace orvane
