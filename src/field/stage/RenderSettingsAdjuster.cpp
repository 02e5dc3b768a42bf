/*
 * Adapts scene effects and volume profiles as scenes come and go. Awake subscribes to scene loads
 * and handles what is already there; each later load adjusts the effect at once and starts a
 * coroutine for the volumes. AdjustForPlatform finds the active scene's effect by object names,
 * looks up the map showing that scene in the master data, and either switches the effect off or
 * writes the reduced settings.
 */
#include "field/stage/RenderSettingsAdjuster.h"

#include "foundation/core/text/TextUtil.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapData.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "render/SceneEffect.h"
#include "render/SceneEffectSystem.h"
#include "render/Volume.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::RenderSettingsAdjuster, RenderSettingsAdjuster)

namespace orvane {

namespace {

// The effect of the active scene: on the last child of the first effect root that has the effect's name.
engine::Ref<render::SceneEffect> FindSceneEffect() {
    engine::Ref<engine::GameObject> root;
    for (const auto& candidate : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (candidate && candidate->name() == RenderSettingsAdjuster::EffectRootName) {
            root = candidate;
            break;
        }
    }
    if (!root) return {};
    engine::Transform* found = nullptr;
    // The loop has no break, so a later match replaces an earlier one. Only direct children of the
    // root are looked at.
    for (engine::Transform* child : root->transformPtr()->children())
        if (TextUtil::EqualsIgnoreCase(child->gameObjectPtr()->name(), RenderSettingsAdjuster::EffectObjectName))
            found = child;
    return found ? found->GetComponent<render::SceneEffect>() : engine::Ref<render::SceneEffect>();
}

// Makes the effect take its settings again.
void Restart(render::SceneEffect& effect) {
    effect.set_enabled(false);
    effect.set_enabled(true);
}

}  // namespace

engine::Ref<RenderSettingsAdjuster> RenderSettingsAdjuster::Create() {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(std::string(ObjectName));
    engine::Ref<RenderSettingsAdjuster> adjuster = object->AddComponent<RenderSettingsAdjuster>();
    object->set_hideFlags(engine::HideFlags::HideAndDontSave);
    engine::Object::DontDestroyOnLoad(object.get());
    return adjuster;
}

void RenderSettingsAdjuster::Awake() {
    // The second argument names this object as the handler's owner, the key by which OnDestroy
    // removes it.
    engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); }, this);
    InstantiateVolumeProfiles();
    AdjustForPlatform();
}

// The engine would keep calling a destroyed adjuster: its handler goes with it.
void RenderSettingsAdjuster::OnDestroy() { engine::SceneManager::sceneLoaded().RemoveOwner(this); }

// The arguments are unused: the adjustment looks at the active scene, which after an additive load
// need not be the one just loaded. Repeating it is harmless to the values, as they are fixed
// constants and not scaled from the current ones.
void RenderSettingsAdjuster::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) {
    AdjustForPlatform();
    StartCoroutine(InstantiateNextFrame());
}

engine::Coroutine RenderSettingsAdjuster::InstantiateNextFrame() {
    co_yield nullptr;
    InstantiateVolumeProfiles();
}

void RenderSettingsAdjuster::InstantiateVolumeProfiles() {
    // The returned profile is dropped on purpose; the read itself creates the volume's copy, so
    // the call must not be removed as unused.
    for (const engine::Ref<render::Volume>& volume : engine::Object::FindObjectsOfType<render::Volume>())
        if (volume) volume->profile();
}

void RenderSettingsAdjuster::AdjustForPlatform() {
    if (!render::SceneEffectSystem::instance()) return;
    const engine::Ref<render::SceneEffect> effect = FindSceneEffect();
    if (!effect || !effect->settings) return;
    if (engine::Application::platform() != engine::RuntimePlatform::Switch) return;
    const std::string& sceneName = engine::SceneManager::GetActiveScene().name();
    // Without a master data host a default MapData stands in. A map that tests false skips the
    // switch-off and takes the reduced settings below.
    const MapData map = MasterDataHost::HasInstance()
                            ? MasterDataHost::Instance()->Find<MapData>(
                                  [&sceneName](const MapData& row) { return row.ShowsScene(sceneName); })
                            : MapData();
    render::SceneEffectSettings& settings = *effect->settings;
    // Map 3, for example, is in the list, so its effect object is deactivated and the function
    // returns. Map 5 is not, and gets mode 1, intensity 10 and distances 0 to 50.
    if (map && std::find(EffectOffMapIds.begin(), EffectOffMapIds.end(), map->Id()) != EffectOffMapIds.end()) {
        effect->gameObject()->SetActive(false);
        settings.Validate();
        Restart(*effect);
        return;
    }
    settings.mode = ReducedMode;
    settings.intensity = ReducedIntensity;
    settings.startDistance = ReducedStartDistance;
    settings.endDistance = ReducedEndDistance;
    // Validation comes before the restart, because the restart is what makes the effect take the
    // settings; values changed afterwards would miss it.
    settings.Validate();
    Restart(*effect);
}

}  // namespace orvane
