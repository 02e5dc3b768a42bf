/*
 * Gathers the player's level cost, stat lines and learned soul skills into plain fields. Refresh
 * drives it: it finds the player, takes the status component from it, has CostOf look up the next
 * level's table row, and turns the global skill mask into flags with LearnedFlags to pick the
 * matching skill rows. The table host may be absent, in which case the cost is 0 and the skill
 * list stays empty.
 */
#include "ui/info/pages/SoulStatusModel.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup2.h"
#include "foundation/scene/ICounterSource.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/pages/SkillListPanel.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvane {

int32_t SoulStatusModel::CostOf(const StatusSetup2& status) {
    if (!status.Level || status.Level->IsAtTop()) return 0;
    const int32_t next = status.Level->Value() + 1;
    MasterDataHost* host = PageLookup::Host();
    const SoulLevelGrowthData row =
        host ? host->Find<SoulLevelGrowthData>([next](const SoulLevelGrowthData& r) { return r->Level() == next; })
             : SoulLevelGrowthData();
    // An empty row covers both an absent host and a level the table does not hold.
    if (!row) return 0;
    const int32_t points = status.Experience ? status.Experience->Value() : 0;
    // With a requirement of 500 and 120 points held, the result is 380.
    return row->RequiredExperience() - points;
}

std::vector<int32_t> SoulStatusModel::LearnedFlags(int32_t mask) {
    std::vector<int32_t> flags;
    for (const masterdata::SoulSkillKind kind : masterdata::EnumValuesSoulSkillKind()) {
        const int32_t value = static_cast<int32_t>(kind);
        // A kind counts only when all its bits are set: with kinds 1, 2 and 4, a mask of 5 gives 1
        // and 4. Zero has to be excluded by hand because it would match any mask.
        if (value != 0 && (mask & value) == value) flags.push_back(value);
    }
    std::sort(flags.begin(), flags.end());
    return flags;
}

void SoulStatusModel::Refresh() {
    // Both lists are emptied before the first early return, so a refresh without a player leaves
    // no old lines behind.
    LearnedSoulSkills.clear();
    StatPairs.clear();
    const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
    if (!player) return;
    // The soul's status sits on the player object or one of its children.
    Status = player->GetComponentInChildren<StatusSetup2>(true);
    ControlsBody = static_cast<bool>(player->ControlledCharacter);
    if (!Status) {
        GrowthCost = 0;
        return;
    }
    GrowthCost = CostOf(*Status);

    // A missing gauge reads as zero, so the three lines below are added in a fixed order whatever
    // the status lacks.
    const int32_t life = Status->Status ? Status->Status->Value() : 0;
    const float stamina = Status->Stamina ? Status->Stamina->Value() : 0.0f;
    const int32_t wear = Status->WearStat ? Status->WearStat->GetValue() : 0;
    StatPairs.emplace_back(SkillListPanel::LabelOrEmpty(IntGaugeLabelKey), std::to_string(life));
    StatPairs.emplace_back(SkillListPanel::LabelOrEmpty(RealGaugeLabelKey), PageLookup::RealText(stamina));
    StatPairs.emplace_back(SkillListPanel::LabelOrEmpty(ThirdStatLabelKey), fmt::format(fmt::runtime(SingleValueFormat), wear));

    const engine::Ref<ICounterSource> counter = GlobalGameState::Counter();
    const std::vector<int32_t> flags = LearnedFlags(counter ? counter->LearnedSkillMask() : 0);
    MasterDataHost* host = PageLookup::Host();
    const auto rows = host ? host->GetAll<SoulSkill>() : nullptr;
    if (!rows) return;
    // The outer loop runs over the rows, so the skills keep the table's order rather than the
    // ascending order of the flags.
    for (const SoulSkill& row : *rows)
        for (int32_t flag : flags)
            if (static_cast<int32_t>(row->Kind()) == flag) LearnedSoulSkills.push_back(row);
}

}  // namespace orvane
