#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Subject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace orvane {

class ComponentNamingSpawner;
class MapExitHub;
class SpawnPoints;

// Makes the exit points of the scene triggers and reports the player standing in them (the exit's
// index, every physics step) and leaving them (false); a confirmed exit shows the HUD's exit prompt
// while the player stands in it. Nothing reacts while a script plays or gameplay input is off.
class ExitTriggerSet : public engine::MonoBehaviour {
public:
    std::shared_ptr<rx::Subject<int32_t>> ExitTouched;
    std::shared_ptr<rx::Subject<bool>> ExitLeft;
    std::vector<engine::Ref<engine::GameObject>> TriggerObjects;
    // The scene registry's second spawner, taken on wake.
    std::shared_ptr<ComponentNamingSpawner> SpawnerRef;
    bool PromptShown = false;

    void Awake() override;

    // Once the event player exists: a trigger per exit point (arrival points and missing points are
    // skipped), sized to the point's area, added to the set and the hub; then the route guide.
    static void BuildTriggers(const engine::Ref<ExitTriggerSet>& set, const std::shared_ptr<SpawnPoints>& points,
                              const engine::Ref<MapExitHub>& hub);
    void SetTriggersActive(bool active);

    void OnWalkOutExitTouched(int32_t index, engine::Collider* other);
    void OnConfirmExitTouched(int32_t index, engine::Collider* other);
    void OnExitLeft(engine::Collider* other);

    // The tag the player's character carries now: the driven body's, else the soul's.
    static const char* CurrentPlayerTag();
    // A stay of the player's character may use an exit now.
    static bool IsPlayerStay(engine::Collider* other);

private:
    engine::Coroutine BuildRoutine(std::shared_ptr<SpawnPoints> points, engine::Ref<MapExitHub> hub);
    void OnExitTouched(int32_t index, engine::Collider* other, bool confirm);
};

}  // namespace orvane
