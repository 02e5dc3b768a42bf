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

    AreaEventEntry() = default;
    AreaEventEntry(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& size,
                   engine::Ref<EventScriptAsset> script, std::vector<AvailabilityRow> availability);
    AreaEventEntry(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& size,
                   engine::Ref<EventScriptAsset> script, std::vector<AreaEventCondition> conditions);

    // The availability entry of the level and column; outside the table an error naming the script
    // is logged and the answer is false.
    bool IsAvailable(std::int32_t level, std::int32_t column) const;
    // The script's name, or a placeholder without a script: how logs name the point.
    std::string Identification() const;
    // Only the first key of each list is read: true without required keys, else whether the first
    // one is counted.
    bool FirstRequiredSet() const;
    // False without blocking keys, else whether the first one is counted.
    bool FirstBlockingSet() const;

    static void DescribeFields(engine::Fields<AreaEventEntry>& f);
};

}  // namespace orvane
