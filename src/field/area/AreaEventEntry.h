#pragma once

#include "field/area/AreaEventCondition.h"
#include "field/area/AvailabilityRow.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class EventScriptAsset;

// An event point of an area: where its trigger box stands, the script it plays and when it may fire.
struct AreaEventEntry {
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    // The trigger box's size.
    engine::Vector3 Size;
    engine::Ref<EventScriptAsset> Script;
    bool Flag = false;
    // When not 0, the point refuses while that character keeps its position.
    std::int64_t CharacterId = 0;
    std::vector<std::string> RequiredCounters;
    std::vector<std::string> BlockingCounters;
    std::vector<AreaEventCondition> Conditions;
    std::vector<AvailabilityRow> Availability;

    // Only the first key of each list is read: true without required keys, else whether the first
    // one is counted.
    bool FirstRequiredSet() const;
    // False without blocking keys, else whether the first one is counted.
    bool FirstBlockingSet() const;

    static void DescribeFields(engine::Fields<AreaEventEntry>& f);
};

}  // namespace orvane
