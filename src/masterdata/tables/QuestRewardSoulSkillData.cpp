/*
 * Selects a quest's soul-skill rewards and folds their kind bits into a learned mask.
 */
#include "masterdata/tables/QuestRewardSoulSkillData.h"

#include "masterdata/tables/QuestRows.h"

namespace orvane {

std::vector<QuestRewardSoulSkillData> QuestRewardSoulSkillData::OfQuest(
    std::span<const QuestRewardSoulSkillData> rewards, int32_t questId) {
    return questrows::OfQuest(rewards, questId);
}

int32_t QuestRewardSoulSkillData::Learn(int32_t learnedMask, std::span<const QuestRewardSoulSkillData> questRewards) {
    // OR only sets bits, so kinds already learned stay: mask 5 with kinds 1 and 2 gives 7.
    for (const auto& reward : questRewards) learnedMask |= reward->SkillKind();
    return learnedMask;
}

}  // namespace orvane
