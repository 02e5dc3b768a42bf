#pragma once

#include "presentation/scene/IGameObjectList.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

class ExitTriggerSet;
class MapController;
class SpawnPoints;

// The scene's exits as other code reaches them: the points, the exit objects, the confirmation of a
// confirmed exit, showing and hiding the exits, and changing map. Connects the exit triggers to the
// map controller on the same object and hides the exits while a script plays.
class MapExitHub : public engine::MonoBehaviour, public IGameObjectList {
public:
    engine::Ref<ExitTriggerSet> Triggers;
    engine::Ref<MapController> Controller;
    std::shared_ptr<SpawnPoints> PointsView;
    std::vector<engine::Ref<engine::GameObject>> ExitObjectList;

    void Awake() override;
    void Start() override;

    std::shared_ptr<SpawnPoints> Points() const override { return PointsView; }
    const std::vector<engine::Ref<engine::GameObject>>& ExitObjects() const override { return ExitObjectList; }
    void SetExitArmed(bool armed) override;
    void SetExitObjectsActive(bool active) override;
    void ChangeMap(int32_t mapId) override;

    void AddExitObject(const engine::Ref<engine::GameObject>& object) { ExitObjectList.push_back(object); }
    void OnExitTouched(int32_t index);
    void OnExitLeft(bool value);
    // Every frame: exits hidden while a script plays; left alone during a battle; shown otherwise.
    void UpdateExitVisibility();
};

}  // namespace orvane
