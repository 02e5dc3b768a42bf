/*
 * Prepares an actor's root object and spawns its model under the root's spawn parent. The kind
 * name picks one of two spawner calls: the player's prefab by its registry name, or a character by
 * actor name.
 */
#include "gameplay/NamedSpawner.h"

#include "gameplay/ActorRoot.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/PrefabRegistry.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<engine::GameObject> NamedSpawner::Spawn(const std::string& kindName, const std::string& actorName,
                                                    const engine::Vector3& position, int32_t yaw,
                                                    CharacterSpawner& spawner, const std::string& tag) {
    // Stored before the root is checked, so the tag has changed even when the spawn then fails.
    Tag = tag;
    ActorRoot& root = Root.Checked();
    root.gameObject()->set_name(actorName);
    const engine::Ref<engine::GameObject> parent = root.SpawnParent->gameObject();
    if (kindName != PlayerControllerAccess::ObjectName) {
        const engine::Ref<engine::GameObject> instance =
            spawner.SpawnCharacterUnder(actorName, position, parent, static_cast<float>(yaw), true, tag);
        // The rename has to follow the spawn, since the spawner finds the prefab by actor name; a
        // null instance is returned unchanged.
        if (instance) instance->set_name(SpawnedName);
        return instance;
    }
    return spawner.SpawnUnderObject(PrefabRegistry::PlayerName, position, parent, 0.0f, true,
                                    PlayerControllerAccess::ObjectName);
}

void NamedSpawner::SetRootActive(bool active) { gameObject()->SetActive(active); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::NamedSpawner, NamedSpawner)
