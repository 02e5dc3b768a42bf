#pragma once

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

// An object placed in an area from its map-object row: the prefab to spawn, an optional event
// script, the flag lists of its gate and its availability table.
struct PlacedObjectEntry {
    engine::Vector3 Position;
    // Euler degrees; Y is the heading.
    engine::Vector3 Rotation;
    engine::Vector3 Scale;
    // The object's map-object row.
    int32_t Id = 0;
    std::string PrefabName;
    // When set, the spawned object gets an event point playing it.
    engine::Ref<EventScriptAsset> Script;
    // Its low 32 bits are a breakable object's drop group.
    uint64_t Value64 = 0;
    std::vector<std::string> RequiredFlags;
    std::vector<std::string> BlockingFlags;
    std::vector<AvailabilityRow> Availability;
    // The object's save key and registry name.
    std::string Attachment;

    PlacedObjectEntry() = default;
    PlacedObjectEntry(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& scale,
                      int32_t id, std::string prefabName, std::vector<AvailabilityRow> availability);
    PlacedObjectEntry(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& scale,
                      int32_t id, std::string prefabName, std::vector<std::string> requiredFlags);

    // The availability entry of the level and column; outside the table an error naming the object
    // id is logged and the answer is false.
    bool IsAvailable(int32_t level, int32_t column) const;

    static void DescribeFields(engine::Fields<PlacedObjectEntry>& f);
};

}  // namespace orvane
