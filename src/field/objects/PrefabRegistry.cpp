/*
 * Fills and serves the scene's table of named objects. Initialize publishes the registry in
 * GlobalGameState and adds the run-time entries; spawners then fetch prefabs through Get, as
 * SpawnRegisteredVolume does for the battle volume. The compile-time checks tie the entry names to
 * the constants other classes use for the same objects, so renaming one side alone stops the
 * build.
 */
#include "field/objects/PrefabRegistry.h"

#include "character/player/PlayerController.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/events/EffectSpawner.h"

#include "engine/core/TypeRegistry.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"

#include <stdexcept>

namespace orvane {

// One text per entry across the code that spawns under these names.
static_assert(std::string_view(PrefabRegistry::ExitHubName) == PhysicsQuery::ExitTag);
// The string_view wrapper makes these checks compare the characters; comparing two const char
// pointers would compare addresses.
static_assert(std::string_view(PrefabRegistry::PlayerName) == PlayerController::ObjectName);
static_assert(std::string_view(PrefabRegistry::AreaTriggerName) == AreaDefinitionAsset::EventTriggerPrefab);
static_assert(std::string_view(PrefabRegistry::AreaZoneName) == AreaDefinitionAsset::ZoneBoxPrefab);
static_assert(std::string_view(PrefabRegistry::AreaVolumeName) == AreaDefinitionAsset::VolumePrefab);
static_assert(std::string_view(PrefabRegistry::AreaRootName) == AreaDefinitionAsset::ParentEntry);
static_assert(std::string_view(PrefabRegistry::EffectRootName) == EffectSpawner::EffectParentName);

void PrefabRegistry::Initialize(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b,
                                const engine::Ref<engine::GameObject>& c, const engine::Ref<engine::GameObject>& d,
                                const engine::Ref<engine::Object>& extra) {
    GlobalGameState::SetPrefabs(engine::Ref<PrefabRegistry>(this));
    // Assignment through the index replaces an authored entry of the same name, where an insert
    // would keep the old one. A null reference is stored like any other, so Get then returns it
    // instead of throwing.
    Entries[StageRootName] = c;
    Entries[ServiceRootName] = b;
    Entries[SceneRootName] = a;
    Entries[StartObjectName] = d;
    Extra = extra;
}

engine::Ref<engine::GameObject> PrefabRegistry::Get(const std::string& name) const {
    const auto it = Entries.find(name);
    // The name leads the message: a missing "Foo" reads "Foo is not an entry of the scene's prefab
    // registry".
    if (it == Entries.end()) throw std::out_of_range(name + std::string(MissingEntryText));
    return it->second;
}

engine::Ref<render::Volume> PrefabRegistry::SpawnRegisteredVolume() {
    // Being static, this reads the registry held by the hub, so one must have been published there
    // first.
    const engine::Ref<engine::GameObject> object = engine::Object::Instantiate(GlobalGameState::Prefabs()->Get(BattleVolumeName));
    engine::Ref<render::Volume> volume = object->GetComponent<render::Volume>();
    GlobalGameState::SceneObjects()->Registry->RegisterObject(volume, BattleVolumeName);
    // A global volume applies wherever the camera is, so it needs no collider to bound it.
    volume->set_isGlobal(true);
    volume->profile()->Add<render::ColorAdjustments>(true);
    return volume;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PrefabRegistry, PrefabRegistry)
