#pragma once

#include "field/area/AreaEventEntry.h"

#include "engine/core/ScriptableObject.h"

#include <optional>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The content of one field area, one data asset per field scene (AssetAddress::AreaDefinition of
// the scene's name); the current one is GlobalGameState::CurrentArea.
class AreaDefinitionAsset : public engine::ScriptableObject {
public:
    // The area's event points; absent when the asset names none.
    std::optional<std::vector<AreaEventEntry>> EventEntries;

    // The setting of GameState::TextTableA whose whole number shifts the chart column of the
    // availability test "with offset" (0 when missing or not a whole number).
    static constexpr const char* ChartOffsetSetting = "ChartOffset";

    // The availability of an event point: it has a script; its availability row for the milestone
    // level has the chart column (GameState::PhaseCount, plus the offset when asked) set; a story
    // event (the name pattern) that is not repeatable has not been read; and some condition meets
    // its requirements and is not blocked (every condition is evaluated). A table that does not
    // cover the level or column throws std::out_of_range.
    static bool IsEntryAvailable(const AreaEventEntry& entry, bool withOffset);
    // Some entry whose live script matches the event-name pattern, or has its PatternOverride set,
    // is available with the offset.
    bool AnyMarkedEventAvailable() const;
    // No entry whose live script's name is a whole number, that has its first required key, lacks
    // its first blocking key and is available without the offset, has its Flag clear.
    bool AllNumberedEventsFlagged() const;

    static void DescribeFields(engine::Fields<AreaDefinitionAsset>& f);
};

}  // namespace orvane
