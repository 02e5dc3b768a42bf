#pragma once

#include "field/area/AvailabilityRow.h"
#include "field/area/BehaviorTreeSet.h"
#include "field/area/CharacterScriptEntry.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace bt {
class ExternalBehaviorTree;
}

namespace orvane {

// A character placed in an area: where it stands, its scripts, volumes and behaviour trees, and
// the flag lists and availability table that decide whether it is placed. A copy holds lists of
// its own.
struct PlacedCharacterEntry {
    engine::Vector3 Position;
    // Euler degrees; Y is the heading.
    engine::Vector3 Rotation;
    engine::Vector3 Extent;
    // Also the key of the character's status.
    int64_t CharacterId = 0;
    // Handed to the spawned character's navigation controller.
    uint64_t Value64 = 0;
    // Passed with the character id when the body is set up.
    bool Flag = false;
    std::vector<CharacterScriptEntry> Scripts;
    // Ids of the area's volumes that belong to this character.
    std::vector<int32_t> VolumeIds;
    // One set per milestone level (index level - 1).
    std::vector<BehaviorTreeSet> TreesByLevel;
    engine::Ref<bt::ExternalBehaviorTree> DefaultTree;
    std::vector<std::string> RequiredCounters;
    std::vector<std::string> BlockingCounters;
    std::vector<std::string> RequiredSecondary;
    std::vector<std::string> BlockingSecondary;
    std::vector<AvailabilityRow> Availability;

    PlacedCharacterEntry() = default;
    PlacedCharacterEntry(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& extent,
                         int64_t characterId, std::vector<BehaviorTreeSet> treesByLevel,
                         engine::Ref<bt::ExternalBehaviorTree> defaultTree, std::vector<AvailabilityRow> availability);
    PlacedCharacterEntry(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& extent,
                         int64_t characterId, uint64_t value64, bool flag, std::vector<CharacterScriptEntry> scripts,
                         std::vector<int32_t> volumeIds, engine::Ref<bt::ExternalBehaviorTree> defaultTree);

    // The availability entry of the level and column; outside the table an error naming the
    // character id is logged and the answer is false.
    bool IsAvailable(int32_t level, int32_t column) const;
    // True without required keys, else whether one of them is counted.
    bool HasRequiredCounter() const;
    // False without blocking keys, else whether one of them is counted.
    bool HasBlockingCounter() const;
    // The same two rules on the secondary counts.
    bool HasRequiredSecondary() const;
    bool HasBlockingSecondary() const;

    static void DescribeFields(engine::Fields<PlacedCharacterEntry>& f);
};

}  // namespace orvane
