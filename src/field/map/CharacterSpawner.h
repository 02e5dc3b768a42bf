#pragma once

#include "field/map/PrefabSpawner.h"

#include "engine/core/Ref.h"

namespace orvane {

class NamedPrefabTable;

// The scene registry's spawner that spawns characters from its own prefab table, keeps only the
// platform's variants of their parts and registers them: the player's object as an object under
// the player's name, every other character as a character.
class CharacterSpawner : public PrefabSpawner {
public:
    // The scene's shared prefab table (GlobalGameState::NamedPrefabs), set by the scene set-up.
    engine::Ref<NamedPrefabTable> PrefabTable;

    // The table's prefab of the name at the position, turned by yaw, under the named registry entry;
    // null (nothing looked up further) when the table lacks the name. A null access without a table.
    // Notified under the player's name while a player is registered: std::out_of_range, nothing made.
    engine::Ref<engine::GameObject> SpawnCharacter(const std::string& name, const engine::Vector3& position,
                                                   const std::string& parentName, float yaw, bool notify,
                                                   const std::string& argument = {});
    engine::Ref<engine::GameObject> SpawnCharacterUnder(const std::string& name, const engine::Vector3& position,
                                                        const engine::Ref<engine::GameObject>& parent, float yaw,
                                                        bool notify, const std::string& argument = {});

    // With two or more platform-variant components on the instance and its children (inactive ones
    // too), those of the running platform are enabled and activated and the others destroyed.
    static void FilterPlatformVariants(const engine::Ref<engine::GameObject>& instance);

    // Nothing for a missing instance. Records the name as spawned; the player's name registers the
    // instance's PlayerController as an object (its key is returned), any other its CharacterBase as
    // a character.
    SpawnedKey OnSpawned(const engine::Ref<engine::GameObject>& instance, const std::string& name) override;

private:
    engine::Ref<engine::GameObject> SpawnWith(const engine::Ref<engine::GameObject>& prefab,
                                              const engine::Vector3& position,
                                              const engine::Ref<engine::GameObject>& parent, float yaw, bool notify,
                                              const std::string& argument);
};

}  // namespace orvane
