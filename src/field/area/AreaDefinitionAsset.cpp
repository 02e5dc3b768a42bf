#include "field/area/AreaDefinitionAsset.h"

#include "event/EventScriptAsset.h"
#include "field/area/AreaCounters.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <stdexcept>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaDefinitionAsset, AreaDefinitionAsset)

namespace orvane {

bool AreaDefinitionAsset::IsEntryAvailable(const AreaEventEntry& entry, bool withOffset) {
    if (!entry.Script) return false;
    const EventScriptAsset& script = *entry.Script;
    const int32_t offset =
        ParseUtil::ToInt(GameState::TextTableA.GetValueOrDefault(ChartOffsetSetting, std::string()), 0);
    const int32_t level = GameState::GetMilestoneLevel();
    const int64_t column = static_cast<int64_t>(GameState::PhaseCount) + (withOffset ? offset : 0);
    if (level < 1 || static_cast<size_t>(level) > entry.Availability.size())
        throw std::out_of_range("The availability table of event " + script.Name() + " has no row for level " +
                                std::to_string(level) + ".");
    const std::vector<bool>& columns = entry.Availability[static_cast<size_t>(level - 1)].Columns;
    if (column < 0 || static_cast<uint64_t>(column) >= columns.size())
        throw std::out_of_range("The availability table of event " + script.Name() + " has no column " +
                                std::to_string(column) + ".");
    if (!columns[static_cast<size_t>(column)]) return false;
    if (script.MatchesNamePattern() && !script.Repeatable && AreaCounters::Count(script.Name()) != 0) return false;
    bool available = false;
    for (const AreaEventCondition& condition : entry.Conditions) {
        // Every condition is evaluated, as each may log an empty key.
        const bool met = condition.RequirementsMet();
        const bool open = condition.NotBlocked();
        available = available || (met && open);
    }
    return available;
}

bool AreaDefinitionAsset::AnyMarkedEventAvailable() const {
    if (!EventEntries) return false;
    for (const AreaEventEntry& entry : *EventEntries) {
        if (!entry.Script) continue;
        if ((entry.Script->MatchesNamePattern() || entry.Script->PatternOverride) && IsEntryAvailable(entry, true))
            return true;
    }
    return false;
}

bool AreaDefinitionAsset::AllNumberedEventsFlagged() const {
    if (!EventEntries) return true;
    for (const AreaEventEntry& entry : *EventEntries) {
        if (!entry.Script) continue;
        int64_t number = 0;
        if (!ParseUtil::TryParseLong(entry.Script->Name(), number, 0)) continue;
        if (entry.FirstRequiredSet() && !entry.FirstBlockingSet() && IsEntryAvailable(entry, false) && !entry.Flag)
            return false;
    }
    return true;
}

void AreaDefinitionAsset::DescribeFields(engine::Fields<AreaDefinitionAsset>& f) {
    f("EventEntries", &AreaDefinitionAsset::EventEntries);
}

}  // namespace orvane
