#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "event/services/IEventService575.h"

#include "cine/CinemachineTargetGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tween/Tween.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cine {
class CinemachineBrain;
class CinemachineVirtualCamera;
}  // namespace cine

namespace orvane {

class EventPlayerSettings;

// The scene's event camera: it moves the event focus (a target group the scene's cameras track)
// to the player, a named character or a position, lets it track a character, shakes it, and tweens
// the vertical lens shift of the event virtual camera and of the cameras stacked on the output
// camera. Moves and tweens are steps: a command waits for them, a skip cuts them short, and the end
// of the last script of a chain puts the focus and the lens back. IsActive is set while a script
// plays.
class EventCameraRig : public EventServiceComponent, public IEventService575 {
public:
    // A move or shake of this length or less is done at once.
    static constexpr float InstantSeconds = 0.01f;
    static constexpr int ShakeVibrato = 30;
    static constexpr float ShakeRandomness = 1.0f;

    // The camera controller of the output camera.
    engine::Ref<cine::CinemachineBrain> CameraDirector;
    // The scene's event virtual camera, whose lens shift is tweened.
    engine::Ref<cine::CinemachineVirtualCamera> MainCamera;
    // The event focus: placed while disabled, tracking its members while enabled.
    engine::Ref<cine::CinemachineTargetGroup> FocusGroup;
    // The focus group's members before the first tracking of the script; put back at its end.
    std::optional<std::vector<cine::CinemachineTargetGroup::Target>> SavedTargets;
    std::shared_ptr<SceneNamedObjectRegistry> Registry;
    engine::Quaternion SavedRotation = engine::Quaternion::identity();
    engine::Ref<EventPlayerSettings> Settings;
    // The vertical lens shift to return to.
    float SavedLensShift = 0.0f;
    tween::TweenPtr LensShiftTween;
    // The scene's own lens shift has been applied during this script.
    bool SceneShiftApplied = false;

    void UseSettings(const engine::Ref<EventPlayerSettings>& settings) override { Settings = settings; }
    engine::Ref<engine::Camera> GetOutputCamera() override;
    // The focus group is the extra object itself when it is a target group, else the target group on
    // its game object.
    void Setup(const engine::Ref<cine::CinemachineBrain>& brain, const engine::Ref<cine::CinemachineVirtualCamera>& eventCamera,
               const engine::Ref<engine::Object>& focusGroup,
               const std::shared_ptr<SceneNamedObjectRegistry>& registry) override;
    std::shared_ptr<IEventStep> MoveCamera(float seconds, engine::Vector3 position, std::int32_t ease) override;
    std::shared_ptr<IEventStep> MoveCameraToCharacter(float seconds, const std::string& name, bool track) override;
    std::shared_ptr<IEventStep> MoveCameraToPlayer(float seconds, bool track) override;
    std::shared_ptr<IEventStep> TweenLensShift(float seconds, engine::Vector2 shift) override;
    std::shared_ptr<IEventStep> ShakeCamera(float seconds, engine::Vector2 direction, float strength) override;
    bool ApplySceneLensShift() override;
    void RestoreLensShift() override;
    void SetPathPoints(float a, float b) override;
    void SetOutputCameraEnabled(bool enabled) override;

    void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) override;
    void OnScriptEnd(bool anotherQueued) override;

    // Forgets the registry and the focus group.
    void ReleaseReferences();
    // Kills a running lens tween where it stands and tweens from there to the target; nothing
    // without the event camera or the camera director.
    void StartLensShiftTween(float target, float seconds);
    bool IsLensShiftTweenDone() const { return !LensShiftTween || !LensShiftTween->IsActive(); }
    // Completes a running lens tween at once and forgets it; true.
    bool StopLensShiftTween();

    // The event camera's vertical lens shift, 0 without it.
    float VerticalLensShift() const;
    // The scene's own lens shift: the settings' value for the scene director's current scene.
    float SceneLensShift() const;

private:
    // The character move once the target is known.
    std::shared_ptr<IEventStep> MoveToTarget(float seconds, const engine::Ref<engine::Transform>& target, bool track);
    // Tracking of the target, or the destination at once.
    void PlaceFinally(const engine::Ref<engine::Transform>& target, engine::Vector3 destination, bool track);
    void Track(const engine::Ref<engine::Transform>& target);
    // The camera director updates the event camera at once, settling every damping.
    void ForceCameraUpdate();
};

}  // namespace orvane
