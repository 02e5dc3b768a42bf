/*
 * Creates characters from a table of named prefabs and enters them in the scene's registry. Both
 * public spawn methods look up the prefab and share SpawnWith, which places the copy, trims its
 * platform variants and, when asked to notify, registers it through OnSpawned. PrefabTable must be
 * set before either is called.
 */
#include "field/map/CharacterSpawner.h"

#include "character/player/PlayerController.h"
#include "field/map/PlatformVariantComponent.h"
#include "field/objects/PrefabRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/NamedPrefabTable.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

// The duplicate check needs both notify and the player's name, so a spawn without notify is not
// refused, and it is not registered either.
engine::Ref<engine::GameObject> CharacterSpawner::SpawnWith(const engine::Ref<engine::GameObject>& prefab,
                                                            const engine::Vector3& position,
                                                            const engine::Ref<engine::GameObject>& parent, float yaw,
                                                            bool notify, const std::string& argument) {
    // The player's name is a single object's key: a second player is refused before it is made.
    if (notify && argument == PlayerController::ObjectName &&
        BoundTarget().ObjectsByName.contains(PlayerController::ObjectName))
        throw std::out_of_range(SceneNamedObjectRegistry::DuplicateObjectParameter);
    engine::Ref<engine::GameObject> instance = Place(prefab, position, parent, yaw);
    // Runs whether or not notify is set, and before registration, so the variants are already
    // sorted out when the registry receives the character.
    FilterPlatformVariants(instance);
    if (notify) OnSpawned(instance, argument);
    return instance;
}

engine::Ref<engine::GameObject> CharacterSpawner::SpawnCharacter(const std::string& name,
                                                                 const engine::Vector3& position,
                                                                 const std::string& parentName, float yaw,
                                                                 bool notify, const std::string& argument) {
    const engine::Ref<engine::GameObject> prefab = PrefabTable->Find(name);
    if (!prefab) return {};
    // The two strings have different jobs: name only selects the prefab, while argument is the
    // name the character is registered under.
    return SpawnWith(prefab, position, BoundPrefabs().Get(parentName), yaw, notify, argument);
}

engine::Ref<engine::GameObject> CharacterSpawner::SpawnCharacterUnder(const std::string& name,
                                                                      const engine::Vector3& position,
                                                                      const engine::Ref<engine::GameObject>& parent,
                                                                      float yaw, bool notify,
                                                                      const std::string& argument) {
    const engine::Ref<engine::GameObject> prefab = PrefabTable->Find(name);
    if (!prefab) return {};
    return SpawnWith(prefab, position, parent, yaw, notify, argument);
}

void CharacterSpawner::FilterPlatformVariants(const engine::Ref<engine::GameObject>& instance) {
    const auto variants = instance->GetComponentsInChildren<PlatformVariantComponent>(true);
    // A lone variant is left as it is, even if its setting does not match the running platform, so
    // a character with no alternative keeps that part.
    if (variants.size() < 2) return;
    const bool onPlatform = engine::Application::platform() == engine::RuntimePlatform::Switch;
    for (const engine::Ref<PlatformVariantComponent>& variant : variants) {
        // A false ForSwitch matches every platform other than Switch. With settings true, false,
        // false, Switch keeps the first variant and any other platform keeps the last two.
        if (variant->Settings.ForSwitch == onPlatform) {
            variant->set_enabled(true);
            variant->gameObject()->SetActive(true);
        } else {
            engine::Object::Destroy(variant.get());
        }
    }
}

// Only the player's registration yields a key. An empty result therefore covers both a missing
// instance and an ordinary character, and does not by itself mean that nothing was registered.
PrefabSpawner::SpawnedKey CharacterSpawner::OnSpawned(const engine::Ref<engine::GameObject>& instance,
                                                      const std::string& name) {
    if (!instance) return std::nullopt;
    // Recorded before the registration, so the name stays recorded even if registering throws.
    RecordSpawnedName(name);
    SceneNamedObjectRegistry& target = BoundTarget();
    if (name == PlayerController::ObjectName)
        return target.RegisterObject(instance->GetComponent<PlayerController>(), name);
    target.RegisterCharacter(instance->GetComponent<CharacterBase>(), name);
    return std::nullopt;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlatformVariantComponent, PlatformVariantComponent)
