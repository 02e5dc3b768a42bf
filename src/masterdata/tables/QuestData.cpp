/*
 * Forwards quest ordering and character lookups to the questrows templates, so a rule changed
 * there also changes for the other quest kind.
 */
#include "masterdata/tables/QuestData.h"

#include "masterdata/tables/QuestRows.h"

namespace orvane {

std::vector<QuestData> QuestData::Sorted(std::span<const QuestData> quests) { return questrows::Sorted(quests); }

int32_t QuestData::OpenQuestOf(std::span<const QuestData> quests, std::string_view characterKey,
                               const std::function<bool(int32_t)>& isActiveOrCleared) {
    return questrows::OpenQuestOf(quests, characterKey, isActiveOrCleared);
}

// Ignores progress, unlike OpenQuestOf: an active or cleared quest can be returned.
int32_t QuestData::QuestOf(std::span<const QuestData> quests, std::string_view characterKey) {
    return questrows::QuestOf(quests, characterKey);
}

}  // namespace orvane
