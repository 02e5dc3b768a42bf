#pragma once

#include "boot/scenes/SceneRoot.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class RendererFeatureToggle;
class StageBuilder;

// The scene root of every field scene: its enter routine waits for the boot, starts the world
// services, runs the stage builder's steps in three stages and hands input back to the player;
// while the scene lives it locks input around event scripts. IsStarting tells other code that a
// field scene is still starting.
class FieldSceneRoot : public SceneRoot {
public:
    static constexpr const char* EnterLog = "FieldSceneRoot: entering the field";
    static constexpr const char* EnteredLog = "FieldSceneRoot: the field is ready";
    static constexpr const char* NoMenuLog = "FieldSceneRoot: the scene has no system menu launcher";
    static constexpr const char* NavMeshLog = "FieldSceneRoot: no walkable ground for the navigation mesh";

    engine::Ref<StageBuilder> Builder;
    engine::Ref<RendererFeatureToggle> FeatureToggle;

    FieldSceneRoot() { SetWeight(1.0f); }

    static bool IsStarting() { return isStarting_; }
    static void SetIsStarting(bool value) { isStarting_ = value; }

    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnEventStarted();
    void OnEventFinished();
    void OnSwitchCompleted(const std::string& from, const std::string& to);
    // The last step of the start: input stays as a playing script set it; during a scene switch it
    // comes back when the switch completes (once); otherwise at once (lock 4 off, lock 2 on).
    void HandBackInput();
    void ReleaseInput();
    void LockInput();
    void OpenSystemMenu();
    engine::Coroutine OpenSystemMenuRoutine();

    void OnStarted() override {}
    void OnLeft() override {}

    // The stage the enter routine reached last (for reports): 0 before the boot wait, 1 to 3 while a
    // stage runs or waits, 4 once input was handed back or left to a playing script.
    int32_t StageReached() const { return stage_; }

    static void DescribeFields(engine::Fields<FieldSceneRoot>& f);

protected:
    void Start() override;
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }
    void OnDestroy() override;
    engine::Coroutine EnterRoutine() override;
    engine::Coroutine LeaveRoutine() override;

private:
    static inline bool isStarting_ = false;
    engine::Coroutine EnterUnlessEntered();

    bool entered_ = false;
    bool subscribed_ = false;
    bool waitingForSwitch_ = false;
    int32_t stage_ = 0;
};

}  // namespace orvane
