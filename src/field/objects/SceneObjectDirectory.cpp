/*
 * Publishes the scene's object directory and answers lookups in it. Awake puts the directory in
 * the hub and creates its registry, which must happen before Start or a lookup uses that registry.
 * The name searches work on SpawnedNames instead and share one case-insensitive prefix test.
 */
#include "field/objects/SceneObjectDirectory.h"

#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace orvane {

namespace {

// Invariant, ASCII-only case folding: the prefix is plain ASCII.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test must come first: std::equal walks the whole prefix and would read past the
    // end of a shorter text. "ABc" matches the prefix "ab", while "a" does not.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char can hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

void SceneObjectDirectory::Awake() {
    GlobalGameState::SetSceneObjects(engine::Ref<SceneObjectDirectory>(this));
    Registry = std::make_shared<SceneNamedObjectRegistry>();
}

void SceneObjectDirectory::Start() { Registry->ResetSpawners(); }

engine::Ref<engine::Object> SceneObjectDirectory::FindRegisteredObject(const std::string& name) const {
    return Registry->TryGetObject(name);
}

const std::vector<engine::Ref<CharacterBase>>& SceneObjectDirectory::RegisteredCharacters() const {
    return Registry->CharacterList;
}

std::optional<std::string> SceneObjectDirectory::FindSpawnedNameWithPrefix() const {
    // The first match in the list's own order wins, returned in its original spelling.
    for (const std::string& name : SpawnedNames)
        if (StartsWithIgnoringCase(name, SpawnedNamePrefix)) return name;
    return std::nullopt;
}

std::vector<std::string> SceneObjectDirectory::GetFilteredNames() const {
    std::vector<std::string> names;
    for (const std::string& name : SpawnedNames)
        if (StartsWithIgnoringCase(name, SpawnedNamePrefix)) names.push_back(name);
    return names;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneObjectDirectory, SceneObjectDirectory)
