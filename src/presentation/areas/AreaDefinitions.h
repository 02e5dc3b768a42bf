#pragma once

#include "presentation/areas/AreaEventTrigger.h"
#include "presentation/areas/AreaVolume.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

struct AreaScriptGroupEntry {
    engine::Ref<EventScriptAsset> Script;
};

struct AreaScriptGroup {
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    engine::Vector3 Size;
    int64_t Value = 0;
    std::vector<AreaScriptGroupEntry> Entries;
};

struct AreaVolumeRecord {
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    engine::Vector3 Size;
    float Value = 0.0f;
};

struct AreaSpawnRecord {
    int32_t Id = 0;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    engine::Vector3 Size;
};

// What is placed in one area of a field map, answering look-ups by the game state's event key.
class AreaDefinitions : public engine::ScriptableObject {
public:
    // The prefab entries the spawns take and the parent entry they spawn under. Placed triggers are
    // named after their prefab and registered in the scene registry, where FindSceneObjectAt finds them.
    static constexpr const char* kTriggerPrefab = "AreaTrigger";
    static constexpr const char* kVolumePrefab = "AreaVolume";
    static constexpr const char* kObjectPrefab = "AreaObject";
    static constexpr const char* kParent = "AreaRoot";

    std::vector<AreaScriptGroup> ScriptGroups;
    std::vector<AreaEventTrigger> EventTriggers;
    std::vector<AreaVolumeRecord> Volumes;
    std::vector<AreaSpawnRecord> SpawnRecords;

    // Refills the lists from the other's; the placed triggers stay.
    void CopyFrom(const AreaDefinitions& other);
    // Keeps the component and gives it, by its index among the placed triggers, the size and value
    // of the volume record of that index; without such a record it keeps its own.
    void AddPlaced(const engine::Ref<AreaVolume>& volume);
    const std::vector<engine::Ref<AreaVolume>>& Placed() const { return placed_; }

    // Places the event triggers (sized by their records), the volumes, and the spawn records' objects
    // (their transforms into the placed-transform list) through the scene registry's second spawner;
    // nothing without a scene registry.
    void SpawnTriggers() const;
    void SpawnVolumes() const;
    void SpawnObjects() const;
    // The first live placed trigger object at the trigger's position, none otherwise.
    static engine::Ref<engine::GameObject> FindSceneObjectAt(const AreaEventTrigger& trigger);
    engine::Ref<engine::GameObject> FindTargetObject() const;

    // Positions of the spawn records whose id is listed, in record order.
    std::vector<engine::Vector3> FindPositions(const std::vector<int32_t>& ids) const;
    // The value of the first group with an entry whose script is named by the event key; -1 when none.
    int64_t GetTargetGroupValue() const;
    // The first non-zero value of a trigger whose script is named by the event key; -1 when none.
    int64_t GetTargetTriggerValue() const;
    const AreaEventTrigger* FindTargetTrigger() const;
    // Some trigger's script is named by a number below 10^7 (in single precision), or by 0 or less.
    bool HasNumberedScript() const;

private:
    std::vector<engine::Ref<AreaVolume>> placed_;
};

}  // namespace orvane
