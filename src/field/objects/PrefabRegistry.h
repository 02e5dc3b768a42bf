#pragma once

#include "foundation/core/collections/TextToPrefabDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>
#include <string_view>

namespace render {
class Volume;
}

namespace orvane {

// The scene's named game objects that spawners instantiate or use as parents: the table authored
// with the scene plus four run-time entries set by Initialize, which registers the registry in the
// hub.
class PrefabRegistry : public engine::MonoBehaviour {
public:
    static constexpr std::string_view MissingEntryText = " is not an entry of the scene's prefab registry";

    // The run-time entries Initialize sets: the scene bootstrap's own object (the root that released
    // bodies go under), its first and second objects (the second is the stage root) and its start
    // object.
    static constexpr const char* SceneRootName = "SceneRoot";
    static constexpr const char* ServiceRootName = "ServiceRoot";
    static constexpr const char* StageRootName = "StageRoot";
    static constexpr const char* StartObjectName = "StartObject";
    // The authored entries with fixed names.
    static constexpr const char* ExitHubName = "ExitHub";          // the exit hub (PhysicsQuery::ExitTag)
    static constexpr const char* AreaTriggerName = "AreaTrigger";  // registered by its AreaTrigger
    static constexpr const char* AreaZoneName = "AreaZone";
    static constexpr const char* AreaVolumeName = "AreaVolume";
    static constexpr const char* AreaRootName = "AreaRoot";
    static constexpr const char* EffectRootName = "EffectRoot";
    static constexpr const char* PlayerName = "Player";  // the player's prefab (PlayerController::ObjectName)
    static constexpr const char* FieldMarkerName = "FieldMarker";
    static constexpr const char* BattleVolumeName = "BattleVolume";
    static constexpr const char* OverlayCameraName = "OverlayCamera";
    static constexpr const char* MapLookupName = "MapLookup";
    static constexpr const char* MapGraphName = "MapGraph";

    TextToPrefabDictionary Entries;
    // Handed over by Initialize: the scene's camera target group.
    engine::Ref<engine::Object> Extra;

    // Registers this registry as GlobalGameState::Prefabs, then sets c, b, a and d (in this order)
    // under StageRootName, ServiceRootName, SceneRootName and StartObjectName, over authored entries
    // of those names, and keeps extra.
    void Initialize(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b,
                    const engine::Ref<engine::GameObject>& c, const engine::Ref<engine::GameObject>& d,
                    const engine::Ref<engine::Object>& extra);

    // The entry of the name; throws std::out_of_range (the name, then a fixed text) when there is none.
    engine::Ref<engine::GameObject> Get(const std::string& name) const;

    // The fixed entries; std::out_of_range (the table's own error) when absent.
    engine::Ref<engine::GameObject> SceneRootEntry() const { return Entries.at(SceneRootName); }
    engine::Ref<engine::GameObject> ServiceRootEntry() const { return Entries.at(ServiceRootName); }
    engine::Ref<engine::GameObject> StageRootEntry() const { return Entries.at(StageRootName); }
    engine::Ref<engine::GameObject> StartObjectEntry() const { return Entries.at(StartObjectName); }
    engine::Ref<engine::GameObject> ExitHubEntry() const { return Entries.at(ExitHubName); }
    engine::Ref<engine::GameObject> AreaTriggerEntry() const { return Entries.at(AreaTriggerName); }
    engine::Ref<engine::GameObject> AreaZoneEntry() const { return Entries.at(AreaZoneName); }
    engine::Ref<engine::GameObject> AreaVolumeEntry() const { return Entries.at(AreaVolumeName); }
    engine::Ref<engine::GameObject> AreaRootEntry() const { return Entries.at(AreaRootName); }
    engine::Ref<engine::GameObject> EffectRootEntry() const { return Entries.at(EffectRootName); }
    engine::Ref<engine::GameObject> PlayerEntry() const { return Entries.at(PlayerName); }
    engine::Ref<engine::GameObject> FieldMarkerEntry() const { return Entries.at(FieldMarkerName); }
    engine::Ref<engine::GameObject> BattleVolumeEntry() const { return Entries.at(BattleVolumeName); }
    engine::Ref<engine::GameObject> OverlayCameraEntry() const { return Entries.at(OverlayCameraName); }
    engine::Ref<engine::GameObject> MapLookupEntry() const { return Entries.at(MapLookupName); }
    engine::Ref<engine::GameObject> MapGraphEntry() const { return Entries.at(MapGraphName); }
    const engine::Ref<engine::Object>& GetExtra() const { return Extra; }

    // Instantiates the hub registry's BattleVolumeName entry (no parent), registers its volume in the
    // scene registry under that name, makes the volume global and adds a colour-adjustments override
    // with every parameter overridden to its own profile. Returns the volume.
    static engine::Ref<render::Volume> SpawnRegisteredVolume();

    static void DescribeFields(engine::Fields<PrefabRegistry>& f) { f("Entries", &PrefabRegistry::Entries); }
};

}  // namespace orvane
