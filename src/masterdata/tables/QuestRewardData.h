#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/QuestRewardData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class ItemData;
class ItemEffectData;
class MasterDataHost;

// An item reward of a quest of either kind (key: Id).
class QuestRewardData final : public TableRow<masterdata::QuestRewardData, masterdata::QuestRewardDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "QuestRewardData";
    using TableRow::TableRow;

    // A reward line of the detail screen: the item's name and the amount shown.
    struct Line {
        std::string_view ItemName;
        int64_t Amount = 0;
    };

    // The rewards of a quest, in table order (the grant hands every one to the item service).
    static std::vector<QuestRewardData> OfQuest(std::span<const QuestRewardData> rewards, int32_t questId);
    // The amount shown: Count x Value when the primary effect row is money, else Count.
    int64_t DisplayAmount(const ItemEffectData& primaryEffect) const;
    // The detail screen's lines of a quest: rows with Count above 0 whose item and primary effect row exist.
    static std::vector<Line> Lines(const MasterDataHost& host, int32_t questId);
};

using QuestRewardDataList = TableList<QuestRewardData>;

}  // namespace orvane
