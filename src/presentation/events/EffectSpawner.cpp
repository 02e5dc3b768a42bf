/*
 * Carries out what event scripts ask of the scene: map changes, effects, fades and lighting. Work
 * that takes time comes back as a step that ends on a condition or with a task, while work done at
 * once, or not possible, mostly comes back as EmptyEventStep. Keyed objects are looked up first in
 * Instances and then in the table spawner's scene registry, and SpawnInstance makes a new one only
 * when both have none. Bind supplies the scene's objects, and most methods fall back or do nothing
 * when one is absent. HiddenRoot is hidden when a script starts and shown when the last queued one
 * ends.
 */
#include "presentation/events/EffectSpawner.h"

#include "boot/AssetAddress.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SwitchRequest.h"
#include "boot/settings/SystemSettingsModel.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "presentation/effects/AlphaFade.h"
#include "foundation/scripting/TaskStep.h"
#include "presentation/scene/IGameObjectList.h"
#include "presentation/events/EffectSpawnerHooks.h"
#include "presentation/events/SceneLightingHooks.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/widgets/GraphicFader.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "task/WhenAll.h"

namespace orvane {

namespace {

// The director has ended its switch (and no map change is under way, where asked).
const StepHandle<>::Condition& SwitchEnded() {
    // Built once and shared by all steps that wait on it; the director is fetched anew at each
    // check, not captured.
    static const StepHandle<>::Condition condition = [] { return !SceneDirector::Instance()->IsBusy(); };
    return condition;
}
const StepHandle<>::Condition& MapChangeEnded() {
    static const StepHandle<>::Condition condition = [] {
        return !SceneDirector::Instance()->IsBusy() && !GlobalGameState::IsChangingMap();
    };
    return condition;
}

std::shared_ptr<IEventStep> WaitingStep(const StepHandle<>::Condition& condition) {
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = condition;
    return step;
}

// Position is in world space, but angles and scale are relative to the parent, so an object must
// have its final parent before it is placed.
void Place(engine::GameObject& object, engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale) {
    engine::Transform& transform = *object.transform();
    transform.set_position(position);
    transform.set_localEulerAngles(rotation);
    transform.set_localScale(scale);
}

// The scene registry the table spawner registers in; none without a spawner or the field's hook.
std::shared_ptr<SceneNamedObjectRegistry> SpawnerRegistry(const std::shared_ptr<TablePrefabSpawner>& spawner) {
    return spawner && EffectSpawnerHooks::SpawnerTarget ? EffectSpawnerHooks::SpawnerTarget(*spawner)
                                                        : std::shared_ptr<SceneNamedObjectRegistry>();
}

}  // namespace

void EffectSpawner::Bind(const engine::Ref<IGameObjectList>& mapSwitcher, const engine::Ref<engine::GameObject>& hiddenRoot,
                         const std::shared_ptr<TablePrefabSpawner>& prefabSpawner,
                         const engine::Ref<SceneObjectRegistry>& notifier) {
    MapSwitcher = mapSwitcher;
    HiddenRoot = hiddenRoot;
    PrefabSpawner = prefabSpawner;
    Notifier = notifier;
    // Drops the references only; the objects themselves are not destroyed here.
    Instances.clear();
    if (IsActive() && HiddenRoot) HiddenRoot->SetActive(false);
}

// Uses the bound map switcher if there is one and otherwise loads the map's scene through the
// director. An id that does not parse, or has no row in the map table, ends at once with no state
// changed.
std::shared_ptr<IEventStep> EffectSpawner::ChangeMap(const std::string& mapId, bool withTransition) {
    int32_t id = 0;
    if (!ParseUtil::TryParseInt(mapId, id, 0)) return EmptyEventStep::Instance();
    if (MapSwitcher) {
        MapSwitcher->ChangeMap(id);
        // The switcher's change is tracked by a flag in the global state as well as by the
        // director, so this step waits for both.
        return WaitingStep(MapChangeEnded());
    }
    const MapData row = MasterDataHost::Instance()->Get<MapData>(id);
    if (!row) return EmptyEventStep::Instance();
    SwitchRequest request;
    // A map's scene depends on the day phase, which is read now, at the time of the request.
    request.SceneName = std::string(row.SceneFor(GameState::DayPhase));
    if (withTransition) {
        request.OutTransitionName = GraphicFader::FieldOutTransitionName();
        request.InTransitionName = GraphicFader::FieldInTransitionName();
    }
    SceneDirector::Instance()->SwitchScene(request);
    // The switch is taken (a busy director throws): the scene about to load is this map's, and its
    // stage reads the current map id.
    GlobalGameState::SetCurrentMapId(id);
    return WaitingStep(SwitchEnded());
}

std::shared_ptr<IEventStep> EffectSpawner::Notify(int32_t value) {
    if (Notifier) SceneLightingHooks::Notify(*Notifier, value);
    return EmptyEventStep::Instance();
}

bool EffectSpawner::IsMapVariant(int32_t variant) const { return variant == GameState::DayPhase; }

std::shared_ptr<IEventStep> EffectSpawner::PlayTransformSequence(int32_t sequenceId, bool flag) {
    return TaskStep::Start([sequenceId, flag](task::CancellationToken token) {
        std::vector<task::Task<void>> sequences;
        // With the hook unset no task is added, and WhenAll gets an empty list.
        if (EffectSpawnerHooks::PlayTransformSequence)
            sequences.push_back(EffectSpawnerHooks::PlayTransformSequence(sequenceId, flag, token));
        return task::WhenAll(std::move(sequences));
    });
}

engine::Ref<engine::GameObject> EffectSpawner::LookUpNamed(const std::string& name) const {
    const std::shared_ptr<SceneNamedObjectRegistry> registry = SpawnerRegistry(PrefabSpawner);
    return registry ? registry->TryGetObject(name).As<engine::GameObject>() : engine::Ref<engine::GameObject>();
}

// Not const, because a lookup also removes an entry whose object is gone. The scene registry is
// asked only when Instances has no living object.
engine::Ref<engine::GameObject> EffectSpawner::FindByKey(const std::string& key) {
    if (const auto it = Instances.find(key); it != Instances.end()) {
        if (it->second) return it->second;
        // Destroyed since it was spawned (with its scene, say): the key is free again.
        Instances.erase(it);
    }
    return LookUpNamed(key);
}

// Returns the object for a key, moving an existing one instead of making a second. The effect name
// is not compared, so a key already in use gives its present object whatever effect is asked for.
// New objects come from the table spawner or, failing that, from the effect's address; an empty
// Ref means that both failed.
engine::Ref<engine::GameObject> EffectSpawner::SpawnInstance(const std::string& effectName, engine::Vector3 position,
                                                             engine::Vector3 rotation, engine::Vector3 scale,
                                                             const std::string& key) {
    if (const auto it = Instances.find(key); it != Instances.end()) {
        if (it->second) {
            engine::Debug::Log(std::string(ReusedLog) + effectName + ", key " + key);
            Place(*it->second, position, rotation, scale);
            return it->second;
        }
        Instances.erase(it);
    }
    // An object found in the registry is placed and returned but not added to Instances, so the
    // registry stays its only source.
    engine::Ref<engine::GameObject> object = LookUpNamed(key);
    if (object) {
        Place(*object, position, rotation, scale);
        return object;
    }
    // No object yet: the table spawner's effect prefab under the effect parent, registered under a
    // non-empty key; failing that, the effect prefab's address.
    if (PrefabSpawner) {
        try {
            if (EffectSpawnerHooks::SpawnUnderNamedUnscaled)
                object = EffectSpawnerHooks::SpawnUnderNamedUnscaled(
                    *PrefabSpawner, effectName, position, std::string(EffectParentName), rotation, !key.empty(), key);
        } catch (const std::exception&) {
            // A throwing spawner counts as having made nothing, which leads on to the address
            // below.
            object = {};
        }
        if (object) object->transform()->set_localScale(scale);
    }
    if (!object) {
        const engine::Ref<engine::GameObject> parent =
            PrefabSpawner && EffectSpawnerHooks::PrefabEntry
                ? EffectSpawnerHooks::PrefabEntry(*PrefabSpawner, std::string(EffectParentName))
                : engine::Ref<engine::GameObject>();
        const std::string address = AssetAddress::EffectPrefab(effectName);
        // Looking up the locations first lets an unknown effect be logged by name and key without
        // trying to instantiate it. The wait blocks until the answer is there.
        if (addressables::Addressables::LoadResourceLocationsAsync(address).WaitForCompletion().empty()) {
            engine::Debug::LogError(std::string(MissingEffectLog) + effectName + ", key " + key);
            return {};
        }
        try {
            object = addressables::Addressables::InstantiateAsync(address, nullptr, false, true).WaitForCompletion();
        } catch (const std::exception&) {
            return {};
        }
        if (!object) return {};
        // Parented before Place, which sets angles and scale relative to the parent. Without a
        // parent entry the object goes to the top level.
        object->transform()->SetParent(parent ? parent->transform().get() : nullptr, false);
        Place(*object, position, rotation, scale);
    }
    object->transform()->set_localScale(scale);
    // An empty key is not recorded, so such an object cannot be found through Instances later.
    if (!key.empty()) Instances[key] = object;
    return object;
}

// Spawns or reuses the object, starts its particles including child systems, and fades it from 0
// to 1 when a time above zero is given. The step covers the fade only, not the time the particles
// play.
std::shared_ptr<IEventStep> EffectSpawner::SpawnEffect(const std::string& effectName, engine::Vector3 position,
                                                       engine::Vector3 rotation, engine::Vector3 scale,
                                                       const std::string& key, float fadeSeconds) {
    if (!SpawnInstance(effectName, position, rotation, scale, key)) return EmptyEventStep::Instance();
    // Looked up again by key, so what is played and faded is the object that later calls with this
    // key will reach.
    const engine::Ref<engine::GameObject> target = FindByKey(key);
    if (target)
        if (auto particles = target->GetComponent<engine::ParticleSystem>()) particles->Play(true);
    if (!target || fadeSeconds <= 0.0f) return EmptyEventStep::Instance();
    return FadeStep(target, 0.0f, 1.0f, fadeSeconds, false);
}

// The target must not be empty, as the task uses its transform directly; the callers here test it
// first.
std::shared_ptr<IEventStep> EffectSpawner::FadeStep(engine::Ref<engine::GameObject> target, float from, float to,
                                                    float seconds, bool hideAtEnd) {
    std::function<void()> cleanup;
    if (hideAtEnd)
        cleanup = [target] {
            // Tested again because the object may have been destroyed while the fade ran.
            if (target) target->SetActive(false);
        };
    return TaskStep::Start(
        [target, from, to, seconds](task::CancellationToken token) {
            return AlphaFade::FadeAlphaAsync(target->transform(), from, to, seconds, true, std::move(token));
        },
        TaskStep::CancelAndEnd, std::move(cleanup));
}

// Goes through the shared pool, not through Instances, so the effect has no key and cannot be
// faded by one. With no parent given, position is in world space. Nothing is spawned while effects
// are switched off in the settings.
void EffectSpawner::SpawnPooledEffect(int32_t kind, engine::Vector3 position, engine::Vector3 rotation,
                                      engine::Vector3 scale) {
    if (!SystemSettingsModel::Instance()->EffectsEnabled->Value()) return;
    EffectPool::Instance()->Spawn(EffectPool::ScriptEffectNameByType(kind), position, rotation, scale, {}, false);
}

// Sets only the marker's position, leaving the prefab's rotation and scale. The result does not
// tell whether a marker was made: it is true when that fails or when no driven character is found,
// and otherwise says whether that character is moving.
bool EffectSpawner::SpawnMarkerAt(engine::Vector3 position) {
    engine::Ref<engine::GameObject> marker;
    try {
        marker = addressables::Addressables::InstantiateAsync(AssetAddress::EffectPrefab(MarkerEffectName), nullptr,
                                                              false, true)
                     .WaitForCompletion();
    } catch (const std::exception&) {
        return true;
    }
    if (!marker) return true;
    marker->transform()->set_position(position);
    // The player is found through the same scene registry as keyed objects, so without a table
    // spawner there is no player here.
    const std::shared_ptr<SceneNamedObjectRegistry> registry = SpawnerRegistry(PrefabSpawner);
    const engine::Ref<PlayerController> player =
        registry ? PlayerControllerAccess::Find(registry->TryGetObject(PlayerControllerAccess::ObjectName))
                 : engine::Ref<PlayerController>();
    if (!player || !PlayerControllerAccess::DrivenCharacter(*player)) return true;
    return PlayerControllerAccess::DrivenCharacter(*player)->IsMoving();
}

// An empty or unknown key ends at once. A time of zero or less hides the object directly;
// otherwise it fades from 1 to 0 and is then hidden by the fade's cleanup.
std::shared_ptr<IEventStep> EffectSpawner::FadeOutObject(const std::string& key, float seconds) {
    if (key.empty()) return EmptyEventStep::Instance();
    const engine::Ref<engine::GameObject> target = FindByKey(key);
    if (!target) return EmptyEventStep::Instance();
    if (seconds <= 0.0f) {
        target->SetActive(false);
        return EmptyEventStep::Instance();
    }
    // A hidden object is shown first, so the fade always starts from a visible one.
    target->SetActive(true);
    return FadeStep(target, 1.0f, 0.0f, seconds, true);
}

// The object is shown in either case and stays shown; the time only decides whether its alpha also
// runs from 0 to 1.
std::shared_ptr<IEventStep> EffectSpawner::FadeInObject(const std::string& key, float seconds) {
    if (key.empty()) return EmptyEventStep::Instance();
    const engine::Ref<engine::GameObject> target = FindByKey(key);
    if (!target) return EmptyEventStep::Instance();
    target->SetActive(true);
    if (seconds <= 0.0f) return EmptyEventStep::Instance();
    return FadeStep(target, 0.0f, 1.0f, seconds, false);
}

int32_t EffectSpawner::SetLightingState(int32_t mode) {
    return SceneLightingHooks::SetLightingState(mode);
}

void EffectSpawner::SetSavedMapId(int32_t mapId) { GameState::SavedMapId = mapId; }

void EffectSpawner::Initialize() {
    EventServiceBase::Initialize();
    // Until Bind supplies a switcher again, ChangeMap goes through the scene director.
    MapSwitcher = {};
}

void EffectSpawner::OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    EventServiceBase::OnScriptStart(script, chained);
    if (HiddenRoot) HiddenRoot->SetActive(false);
}

void EffectSpawner::OnScriptEnd(bool anotherQueued) {
    // With another script queued the root stays hidden, so it does not flash up between the two.
    if (!anotherQueued && HiddenRoot) HiddenRoot->SetActive(true);
    EventServiceBase::OnScriptEnd(anotherQueued);
}

}  // namespace orvane
