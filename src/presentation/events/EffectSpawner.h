#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventEffectService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvane {

class IGameObjectList;
class SceneObjectRegistry;
class TablePrefabSpawner;

// The event scripts' effect service: places effect prefabs under script-chosen keys so that later
// commands can fade or find them, plays pooled effects, changes the map, switches the scene's
// lighting and notifies the scene's variant registry. Bound to a scene by Bind.
class EffectSpawner : public EventServiceBase, public IEventEffectService {
public:
    // The prefab registry's entry under which effect objects are placed.
    static constexpr std::string_view EffectParentName = "EffectRoot";
    // The effect SpawnMarkerAt places.
    static constexpr std::string_view MarkerEffectName = "PlaceMarker";
    static constexpr std::string_view ReusedLog = "EffectSpawner: the key is in use; moved its object. Effect ";
    static constexpr std::string_view MissingEffectLog = "EffectSpawner: no effect prefab at its address. Effect ";

    engine::Ref<IGameObjectList> MapSwitcher;
    // Hidden while a script runs.
    engine::Ref<engine::GameObject> HiddenRoot;
    // Carries the scene's prefab registry and its named-object registry.
    std::shared_ptr<TablePrefabSpawner> PrefabSpawner;
    engine::Ref<SceneObjectRegistry> Notifier;
    // The effect objects made under a non-empty key since the last bind.
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> Instances;

    // Stores the scene's references and forgets the keyed objects (without destroying them).
    void Bind(const engine::Ref<IGameObjectList>& mapSwitcher, const engine::Ref<engine::GameObject>& hiddenRoot,
              const std::shared_ptr<TablePrefabSpawner>& prefabSpawner,
              const engine::Ref<SceneObjectRegistry>& notifier) override;
    // A text that is no integer changes nothing. With a map switcher the switcher changes the map;
    // otherwise the director switches to the map's scene for the day phase (with the field's
    // transitions when asked). The step waits for the switch to end.
    std::shared_ptr<IEventStep> ChangeMap(const std::string& mapId, bool withTransition) override;
    std::shared_ptr<IEventStep> Notify(int32_t value) override;
    // Whether the variant is the game state's day phase.
    bool IsMapVariant(int32_t variant) const override;
    std::shared_ptr<IEventStep> PlayTransformSequence(int32_t sequenceId, bool flag) override;
    // Places the effect (a key in use moves its object; an empty key makes a new one each time and
    // remembers none), plays the keyed object's particles and fades it in over fadeSeconds.
    std::shared_ptr<IEventStep> SpawnEffect(const std::string& effectName, engine::Vector3 position,
                                            engine::Vector3 rotation, engine::Vector3 scale, const std::string& key,
                                            float fadeSeconds) override;
    // Nothing while effects are switched off in the settings.
    void SpawnPooledEffect(int32_t kind, engine::Vector3 position, engine::Vector3 rotation,
                           engine::Vector3 scale) override;
    // Places the marker effect; true whenever the marker, the player or its character is missing,
    // else whether the controlled character moves.
    bool SpawnMarkerAt(engine::Vector3 position) override;
    // 0 s (or less) hides the object at once; a fade hides it when it ends or is skipped.
    std::shared_ptr<IEventStep> FadeOutObject(const std::string& key, float seconds) override;
    std::shared_ptr<IEventStep> FadeInObject(const std::string& key, float seconds) override;
    // Mode 0 applies the first lighting set of every active lighting switch, mode 1 the second;
    // the number of switches found.
    int32_t SetLightingState(int32_t mode) override;
    void SetSavedMapId(int32_t mapId) override;

    // Forgets the map switcher.
    void Initialize() override;
    // Hides the hidden root.
    void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) override;
    // Shows the hidden root again unless another script follows.
    void OnScriptEnd(bool anotherQueued) override;

    // The live keyed object, else the named-object registry's game object of that name; none.
    engine::Ref<engine::GameObject> FindByKey(const std::string& key);

private:
    engine::Ref<engine::GameObject> SpawnInstance(const std::string& effectName, engine::Vector3 position,
                                                  engine::Vector3 rotation, engine::Vector3 scale,
                                                  const std::string& key);
    engine::Ref<engine::GameObject> LookUpNamed(const std::string& name) const;
    std::shared_ptr<IEventStep> FadeStep(engine::Ref<engine::GameObject> target, float from, float to, float seconds,
                                         bool hideAtEnd);
};

}  // namespace orvane
