#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WaveBattleInfo_generated.h"

namespace orvane {

class MasterDataHost;

// A row of the wave battle table (key: Id): one entry of a battle wave group.
class WaveBattleInfo final : public TableRow<masterdata::WaveBattleInfo, masterdata::WaveBattleInfoList, int32_t> {
public:
    static constexpr std::string_view TableName = "WaveBattleInfo";
    using TableRow::TableRow;

    // Every entry of the wave group in all-rows order; empty when none matches or there is no table.
    static std::vector<WaveBattleInfo> OfGroup(const MasterDataHost& host, int32_t groupId);
};

using WaveBattleInfoList = TableList<WaveBattleInfo>;

}  // namespace orvane
