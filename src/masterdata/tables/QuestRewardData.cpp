/*
 * Selects a quest's item rewards and builds the lines that display them. Lines filters the table
 * through OfQuest, follows each reward to its item and primary effect, and lets DisplayAmount
 * choose the number.
 */
#include "masterdata/tables/QuestRewardData.h"

#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestRows.h"

namespace orvane {

std::vector<QuestRewardData> QuestRewardData::OfQuest(std::span<const QuestRewardData> rewards, int32_t questId) {
    return questrows::OfQuest(rewards, questId);
}

int64_t QuestRewardData::DisplayAmount(const ItemEffectData& primaryEffect) const {
    return primaryEffect.IsMoney() ? primaryEffect.MoneyFor(Get()->Count()) : Get()->Count();
}

std::vector<QuestRewardData::Line> QuestRewardData::Lines(const MasterDataHost& host, int32_t questId) {
    std::vector<Line> lines;
    const auto rewards = host.GetAll<QuestRewardData>();
    if (!rewards) return lines;
    for (const auto& reward : OfQuest(*rewards, questId)) {
        if (reward->Count() <= 0) continue;
        // A missing item or effect drops this line alone; the quest's other rewards are still
        // listed.
        const auto item = host.Get<ItemData>(reward->ItemId());
        if (!item) continue;
        const auto primary = item.PrimaryEffect(host);
        if (!primary) continue;
        // ItemName is a view rather than a copy, so a Line must not outlive the item's text.
        lines.push_back({ItemData::Text(item->Name()), reward.DisplayAmount(primary)});
    }
    return lines;
}

}  // namespace orvane
