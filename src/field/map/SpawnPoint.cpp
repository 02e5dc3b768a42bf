/*
 * Decides from the story state whether a point's area is enabled. Start asks for one evaluation,
 * RefreshActive reads the offset and tries the conditions, and Passes requires flags, chart
 * position and milestone together.
 */
#include "field/map/SpawnPoint.h"

#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"

#include "engine/serialization/Fields.h"

#include <algorithm>

namespace orvane {

void SpawnCondition::DescribeFields(engine::Fields<SpawnCondition>& f) {
    f("Flags", &SpawnCondition::Flags)("ChartSlots", &SpawnCondition::ChartSlots)(
        "MilestoneSlots", &SpawnCondition::MilestoneSlots);
}

namespace {

// The slot at the index; false outside the list.
bool SlotSet(const std::vector<bool>& slots, int64_t index) {
    // Index -1, as milestone level 0 gives, reads as false instead of reaching the element access.
    return index >= 0 && static_cast<uint64_t>(index) < slots.size() && slots[static_cast<size_t>(index)];
}

}  // namespace

void SpawnPoint::Start() {
    // No conditions would evaluate to false and disable the area, hence the check.
    if (!Conditions.empty()) RefreshActive();
}

bool SpawnPoint::AllFlagsSet(const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(),
                       [](const std::string& name) { return GameState::Flags.GetCount(name, false) != 0; });
}

bool SpawnPoint::Passes(const SpawnCondition& condition, int32_t offset) const {
    if (!AllFlagsSet(condition.Flags)) return false;
    if (!condition.ChartSlots.empty()) {
        // Added in 64 bits so that a large offset cannot overflow. With phase count 3 and an
        // applied offset of -1, slot 2 is tested.
        const int64_t position = static_cast<int64_t>(GameState::PhaseCount) + (UseTableOffset ? offset : 0);
        if (!SlotSet(condition.ChartSlots, position)) return false;
    }
    // Levels count from 1 and slots from 0, so level 9 reads slot 8.
    if (!condition.MilestoneSlots.empty() && !SlotSet(condition.MilestoneSlots, GameState::GetMilestoneLevel() - 1))
        return false;
    return true;
}

void SpawnPoint::RefreshActive() {
    int32_t offset = 0;
    const std::string text = GameState::TextTableA.GetValueOrDefault(ChartOffsetSetting, std::string());
    bool active = false;
    // Parsing comes first for every point, even one that does not use the offset.
    if (ParseUtil::TryParseInt(std::string_view(text), offset, 0))
        active = std::any_of(Conditions.begin(), Conditions.end(),
                             [&](const SpawnCondition& condition) { return Passes(condition, offset); });
    if (Area) Area->set_enabled(active);
}

bool SpawnPoint::IsActive() const { return Area && Area->enabled(); }

}  // namespace orvane
