#pragma once

#include "masterdata/tables/SoulSkill.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

class StatusSetup2;

// What the status page shows of the player's own status: the stat lines, the points still needed
// for the next level and the learned soul skills.
class SoulStatusModel {
public:
    // Keys of the label table (CharacterTextKeys::UiLabelTable).
    static constexpr std::string_view IntGaugeLabelKey = "LifeLabel";
    static constexpr std::string_view RealGaugeLabelKey = "StaminaLabel";
    static constexpr std::string_view ThirdStatLabelKey = "WearLabel";
    // {} is the third stat's value.
    static constexpr std::string_view SingleValueFormat = "{}%";

    engine::Ref<StatusSetup2> Status;
    // 0 at the level cap.
    int32_t GrowthCost = 0;
    std::vector<SoulSkill> LearnedSoulSkills;
    std::vector<std::pair<std::string, std::string>> StatPairs;
    bool ControlsBody = false;

    // Recomputes every field; without a player controller or its status, nothing but the lists' reset.
    void Refresh();

    // The points needed from the level's stats: 0 at the cap, else the next level's requirement
    // minus the points held (a missing next level requires nothing more: 0).
    static int32_t CostOf(const StatusSetup2& status);
    // The soul skill flags whose bits are all in the mask, ascending, 0 left out.
    static std::vector<int32_t> LearnedFlags(int32_t mask);
};

}  // namespace orvane
