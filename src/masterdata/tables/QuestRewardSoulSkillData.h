#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/QuestRewardSoulSkillData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A soul-skill reward of a quest of either kind (key: Id); SkillKind holds soul-skill kind bits.
class QuestRewardSoulSkillData final
    : public TableRow<masterdata::QuestRewardSoulSkillData, masterdata::QuestRewardSoulSkillDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "QuestRewardSoulSkillData";
    using TableRow::TableRow;

    // The rewards of a quest, in table order.
    static std::vector<QuestRewardSoulSkillData> OfQuest(std::span<const QuestRewardSoulSkillData> rewards,
                                                         int32_t questId);
    // Shown on the detail screen: a non-zero kind.
    bool IsListed() const { return Get()->SkillKind() != 0; }
    // The learned soul-skill mask after the rewards of a quest are added.
    static int32_t Learn(int32_t learnedMask, std::span<const QuestRewardSoulSkillData> questRewards);
};

using QuestRewardSoulSkillDataList = TableList<QuestRewardSoulSkillData>;

}  // namespace orvane
