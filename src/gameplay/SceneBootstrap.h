#pragma once

#include "field/objects/PrefabRegistry.h"
#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// The component of every field scene that sets up the scene's shared objects when the scene
// starts: it registers itself in the hub, creates the prefab registry and the scene root from their
// prefabs, places the scene object directory, spawns the two prefab tables and binds them to the
// scene registry's spawners, and activates its start object. It also looks up the scene's named
// objects.
class SceneBootstrap : public engine::MonoBehaviour {
public:
    // The registry entries the start instantiates, and the entry they go under.
    static constexpr const char* DirectoryPrefabName = "SceneObjectDirectory";
    static constexpr const char* NamedPrefabTableName = "NamedPrefabTable";
    static constexpr const char* FieldPrefabTableName = "FieldPrefabTable";
    static constexpr const char* RootObjectName = PrefabRegistry::ServiceRootName;
    static constexpr const char* MissingNameText = " is not a named object of the scene";

    // The prefab of the scene's prefab registry.
    engine::Ref<PrefabRegistry> RegistryPrefab;
    // The prefab of the scene's root.
    engine::Ref<engine::GameObject> SceneRootPrefab;
    // Handed to the registry as its service root and stage root.
    engine::Ref<engine::GameObject> PrefabA;
    engine::Ref<engine::GameObject> PrefabB;
    // The scene's camera target group, the registry's extra object.
    engine::Ref<engine::Object> CameraTargetGroup;
    // Handed to the registry and activated at the end of the start.
    engine::Ref<engine::GameObject> StartObject;
    // Scene objects by name, set in the scene.
    SerializableDictionary<std::string, engine::Ref<engine::GameObject>> NamedObjects;

    // The named object; std::out_of_range when the name is not there.
    engine::Ref<engine::GameObject> GetNamedObject(const std::string& name) const;
    // False when the name is not in NamedObjects; the object found may have been destroyed since.
    bool TryGetNamedObject(const std::string& name, engine::Ref<engine::GameObject>& object) const;

    // Instantiates the prefab registry under this object and initialises it (it registers itself).
    void CreateRegistry();
    // Spawns the named-prefab table with the scene registry's naming spawner and hands the hub's
    // table to the character spawner.
    static void SpawnFirstObject();
    // Spawns the field prefab table the same way and hands the hub's table to the table spawner.
    static void SpawnSecondObject();

    static void DescribeFields(engine::Fields<SceneBootstrap>& f) {
        f("RegistryPrefab", &SceneBootstrap::RegistryPrefab)("SceneRootPrefab", &SceneBootstrap::SceneRootPrefab)(
            "PrefabA", &SceneBootstrap::PrefabA)("PrefabB", &SceneBootstrap::PrefabB)(
            "CameraTargetGroup", &SceneBootstrap::CameraTargetGroup)("StartObject", &SceneBootstrap::StartObject)(
            "NamedObjects", &SceneBootstrap::NamedObjects);
    }

protected:
    // A registry entry that is missing ends the start with the registry's error.
    void Start() override;
};

}  // namespace orvane
