#pragma once

#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The scene's directory of named objects: creates the registry and publishes itself in the global
// hub when it wakes, and binds the registry's spawners when it starts (after every wake of the
// scene, so the scene's prefab registry is there by then). Keeps the names objects were spawned
// with, in spawn order.
class SceneObjectDirectory : public SceneDirectoryBase {
public:
    // The beginning of the names the battle context looks for among the spawned ones.
    static constexpr const char* SpawnedNamePrefix = "Boss";

    std::vector<std::string> SpawnedNames;

    // Appends the name (duplicates kept).
    void AddSpawnedName(const std::string& name) { SpawnedNames.push_back(name); }
    // The first spawned name that begins with SpawnedNamePrefix, letter case ignored; none when none.
    std::optional<std::string> FindSpawnedNameWithPrefix() const;
    // A new list of the spawned names that begin with SpawnedNamePrefix, letter case ignored, in order.
    std::vector<std::string> GetFilteredNames() const;

    engine::Ref<engine::Object> FindRegisteredObject(const std::string& name) const override;
    const std::vector<engine::Ref<CharacterBase>>& RegisteredCharacters() const override;

    void Awake() override;
    void Start() override;
};

}  // namespace orvane
