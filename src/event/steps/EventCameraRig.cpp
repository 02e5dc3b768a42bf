/*
 * Steers the event camera by moving the transform of a target group, FocusGroup, and by tweening
 * the vertical lens shift of the virtual camera. Setup hands in the scene's objects and must run
 * before a script moves anything; without a focus group the moves and the shake answer the empty
 * step. OnScriptStart switches the group off and saves its rotation and the lens shift, and
 * OnScriptEnd puts them back once no further script is queued. Moves towards a target pass through
 * MoveToTarget and PlaceFinally, which either leave the focus there or let the group track the
 * target.
 */
#include "event/steps/EventCameraRig.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "event/EventServiceDefaultsA.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/TaskStep.h"
#include "event/player/EventPlayerSettings.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/scene/ICameraService.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"

#include "cine/CinemachineBrain.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "render/UniversalAdditionalCameraData.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsTransform.h"
#include "tween/TweenTask.h"

#include <limits>
#include <utility>

namespace orvane {

namespace {

// The transform of an engine object: its own when it is a game object or a component.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::Object>& object) {
    // Other kinds of engine object have no transform and give an empty reference, as does an empty
    // argument.
    if (!object) return {};
    if (auto* go = dynamic_cast<engine::GameObject*>(object.get())) return go->transform();
    if (auto* component = dynamic_cast<engine::Component*>(object.get())) return component->transform();
    return {};
}

// Runs the tween as a step job: the job ends when the tween completes or is killed, and a
// cancellation kills it where it stands.
TaskStep::Job TweenJob(const tween::TweenPtr& tween) {
    // The job keeps its own copy of the tween pointer, so the tween object lives as long as the
    // job does.
    return [tween](task::CancellationToken token) {
        return tween::ToTask(tween, tween::TweenCancelBehaviour::Kill, std::move(token));
    };
}

}  // namespace

engine::Ref<engine::Camera> EventCameraRig::GetOutputCamera() {
    return CameraDirector ? engine::Ref<engine::Camera>(CameraDirector->OutputCamera()) : engine::Ref<engine::Camera>();
}

void EventCameraRig::Setup(const engine::Ref<cine::CinemachineBrain>& brain,
                           const engine::Ref<cine::CinemachineVirtualCamera>& eventCamera,
                           const engine::Ref<engine::Object>& focusGroup,
                           const std::shared_ptr<SceneNamedObjectRegistry>& registry) {
    CameraDirector = brain;
    MainCamera = eventCamera;
    // The caller may pass the group itself or another object; in the second case the group is
    // looked up on that object's game object.
    FocusGroup = focusGroup.As<cine::CinemachineTargetGroup>();
    if (!FocusGroup)
        if (const engine::Ref<engine::Transform> transform = TransformOf(focusGroup))
            FocusGroup = transform->gameObject()->GetComponent<cine::CinemachineTargetGroup>();
    Registry = registry;
    // Members saved in the old scene belong to an object that is gone.
    if (EventScriptPlayer::IsPlaying()) SavedTargets.reset();
    // Has to be read before the tween below changes it, since this value is what RestoreLensShift
    // and OnScriptEnd go back to.
    SavedLensShift = VerticalLensShift();
    // A scene switched during an event gets its own lens shift again.
    if (IsActive() && SceneShiftApplied && Settings) StartLensShiftTween(SceneLensShift(), 0.0f);
}

float EventCameraRig::VerticalLensShift() const { return MainCamera ? MainCamera->m_Lens.LensShift.y : 0.0f; }

// Answers 0, no shift, when there are no settings.
float EventCameraRig::SceneLensShift() const {
    const std::string scene = SceneDirector::HasInstance() ? SceneDirector::Instance()->ActiveSceneName() : std::string();
    return Settings ? Settings->Lookup(scene) : 0.0f;
}

// Base of every lens shift change here, whether timed or with 0 seconds. Needs both the virtual
// camera and the brain, and does nothing if either is absent.
void EventCameraRig::StartLensShiftTween(float target, float seconds) {
    if (!MainCamera || !CameraDirector) return;
    // Killed without completing, so the value stays where it stands and the new tween starts from
    // there. Two live tweens would write the same shift in turns.
    if (LensShiftTween && LensShiftTween->IsActive()) LensShiftTween->Kill(false);
    std::vector<engine::Ref<engine::Camera>> stack;
    // The brain passes the lens on to its output camera only, so the cameras stacked on it are
    // collected here and set by hand. The list is taken once, and a camera stacked later is not
    // part of this tween.
    if (engine::Camera* output = CameraDirector->OutputCamera())
        if (const auto data = output->GetComponent<render::UniversalAdditionalCameraData>()) stack = data->cameraStack();
    const engine::Ref<cine::CinemachineVirtualCamera> camera = MainCamera;
    // The callbacks hold references to the cameras and not to this rig, so they can go on when the
    // rig is gone.
    LensShiftTween = tween::DOTween::To(
        [camera] { return camera ? camera->m_Lens.LensShift.y : 0.0f; },
        [camera, stack](float value) {
            if (!camera) return;
            // The horizontal shift is read anew at each step, so only the vertical part is
            // changed.
            const engine::Vector2 shift(camera->m_Lens.LensShift.x, value);
            camera->m_Lens.LensShift = shift;
            for (const auto& stacked : stack)
                if (stacked) stacked->set_lensShift(shift);
        },
        target, seconds);
}

// Completing brings the shift to its end value, where killing would leave it halfway. The constant
// true lets this serve directly as a skip condition.
bool EventCameraRig::StopLensShiftTween() {
    if (LensShiftTween && LensShiftTween->IsActive()) LensShiftTween->Complete();
    LensShiftTween.reset();
    return true;
}

bool EventCameraRig::ApplySceneLensShift() {
    // Set even when there are no settings, because Setup reads it after a scene change to decide
    // whether the new scene's shift is due.
    SceneShiftApplied = true;
    if (!Settings) return false;
    StartLensShiftTween(SceneLensShift(), 0.0f);
    return true;
}

// The flag is cleared so that a later Setup does not bring the scene's shift back.
void EventCameraRig::RestoreLensShift() {
    SceneShiftApplied = false;
    StartLensShiftTween(SavedLensShift, 0.0f);
}

// Only the y part of the shift is used. The step holds a reference to the rig and counts as done
// once the rig is destroyed, so a script cannot wait on it forever.
std::shared_ptr<IEventStep> EventCameraRig::TweenLensShift(float seconds, engine::Vector2 shift) {
    StartLensShiftTween(shift.y, seconds);
    const engine::Ref<EventCameraRig> self(this);
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [self] { return !self || self->IsLensShiftTweenDone(); };
    // A skip makes the shift jump to its end value.
    step->SkipCondition = [self] { return !self || self->StopLensShiftTween(); };
    return step;
}

// Brings the virtual camera to its new place within this call, so that a jump of the focus is not
// followed by a visible glide. The brain's update mode is switched to manual for the duration and
// put back afterwards.
void EventCameraRig::ForceCameraUpdate() {
    if (!MainCamera) return;
    const auto method = CameraDirector ? CameraDirector->m_UpdateMethod : cine::CinemachineBrain::UpdateMethod::SmartUpdate;
    if (CameraDirector) CameraDirector->m_UpdateMethod = cine::CinemachineBrain::UpdateMethod::ManualUpdate;
    // The huge delta time lets the camera's damping run out in this single update.
    MainCamera->InternalUpdateCameraState(engine::Vector3::up(), std::numeric_limits<float>::max());
    if (CameraDirector) CameraDirector->m_UpdateMethod = method;
}

// Moves to the full position given, depth included, whereas MoveToTarget keeps the depth of the
// focus.
std::shared_ptr<IEventStep> EventCameraRig::MoveCamera(float seconds, engine::Vector3 position, std::int32_t ease) {
    if (!FocusGroup) return EmptyEventStep::Instance();
    const engine::Ref<EventCameraRig> self(this);
    engine::Transform* focus = FocusGroup->transformPtr();
    if (seconds <= InstantSeconds) {
        focus->set_position(position);
        ForceCameraUpdate();
        return EmptyEventStep::Instance();
    }
    const tween::TweenPtr move =
        tween::DOMove(focus, position, seconds, false)->SetEase(EventServiceDefaultsA::EaseForMode(ease));
    // The end action sets the exact position again, so the focus arrives there even if the tween
    // was cut short. It tests the rig and the group because either may be gone by then.
    const auto place = [self, position] {
        if (!self) return;
        if (self->FocusGroup) self->FocusGroup->transformPtr()->set_position(position);
        self->ForceCameraUpdate();
    };
    return TaskStep::Start(
        TweenJob(move),
        [self, move](TaskStep::Record&) {
            // A tween that has already finished is left alone; a running one jumps to its end, and
            // the camera follows at once.
            if (move->IsActive()) move->Complete();
            if (self) self->ForceCameraUpdate();
            return true;
        },
        place);
}

std::shared_ptr<IEventStep> EventCameraRig::MoveCameraToPlayer(float seconds, bool track) {
    const engine::Ref<PlayerController> player =
        Registry ? Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>() : engine::Ref<PlayerController>();
    if (!player) return EmptyEventStep::Instance();
    // The body the player controls, else the player object itself.
    const engine::Ref<engine::Transform> target =
        player->ControlledCharacter ? player->ControlledCharacter->transform() : player->transform();
    // The target may be the controlled body, and with track the focus stays on that body even if
    // control changes later.
    return MoveToTarget(seconds, target, track);
}

std::shared_ptr<IEventStep> EventCameraRig::MoveCameraToCharacter(float seconds, const std::string& name, bool track) {
    if (!Registry) return EmptyEventStep::Instance();
    // A character of the name comes before an object of the name.
    engine::Ref<engine::Transform> target;
    if (const engine::Ref<CharacterBase> character = Registry->TryGetCharacter(name)) target = character->transform();
    if (!target) target = TransformOf(Registry->TryGetObject(name));
    // An unknown name leaves the target empty, which MoveToTarget answers with the empty step.
    return MoveToTarget(seconds, target, track);
}

std::shared_ptr<IEventStep> EventCameraRig::MoveToTarget(float seconds, const engine::Ref<engine::Transform>& target,
                                                         bool track) {
    if (!target || !FocusGroup) return EmptyEventStep::Instance();
    engine::Transform* focus = FocusGroup->transformPtr();
    // The focus keeps its depth.
    engine::Vector3 destination = focus->position();
    const engine::Vector3 at = target->position();
    // Only x and y come from the target: a focus at depth -5 and a target at (3, 2, 8) give (3, 2,
    // -5). The destination is fixed here, so a target that walks on during the tween is not
    // followed until tracking begins.
    destination.x = at.x;
    destination.y = at.y;
    if (seconds <= InstantSeconds) {
        PlaceFinally(target, destination, track);
        return EmptyEventStep::Instance();
    }
    // An enabled target group places its own transform from its members and would work against the
    // tween.
    FocusGroup->set_enabled(false);
    const tween::TweenPtr move = tween::DOMove(focus, destination, seconds, false)->SetEase(tween::Ease::Linear);
    const engine::Ref<EventCameraRig> self(this);
    return TaskStep::Start(TweenJob(move), TaskStep::CancelAndEnd, [self, target, destination, track] {
        if (self) self->PlaceFinally(target, destination, track);
    });
}

// Common end of the instant and the timed move. When tracking, the destination is not written,
// since the group then takes its position from the target.
void EventCameraRig::PlaceFinally(const engine::Ref<engine::Transform>& target, engine::Vector3 destination, bool track) {
    if (!FocusGroup) return;
    // A target gone in the meantime leaves the focus at the destination.
    if (track && target) {
        Track(target);
        return;
    }
    FocusGroup->transformPtr()->set_position(destination);
}

// Expects FocusGroup to be there, which PlaceFinally has tested.
void EventCameraRig::Track(const engine::Ref<engine::Transform>& target) {
    // Saved on the first call only. A second call would otherwise store the event's own target and
    // lose the scene's members that OnScriptEnd puts back.
    if (!SavedTargets) SavedTargets = FocusGroup->m_Targets;
    FocusGroup->set_enabled(true);
    FocusGroup->m_Targets.clear();
    // As the only member, the target alone decides where the group sits.
    FocusGroup->AddMember(target.get(), 1.0f, 0.0f);
}

std::shared_ptr<IEventStep> EventCameraRig::ShakeCamera(float seconds, engine::Vector2 direction, float strength) {
    if (seconds <= InstantSeconds || !FocusGroup) return EmptyEventStep::Instance();
    const engine::Vector2 unit = direction.normalized();
    // The direction is scaled to length 1 first, so strength alone sets the size: direction (3, 4)
    // with strength 10 gives (6, 8, 0). The zero keeps the depth still.
    const engine::Vector3 amount(unit.x * strength, unit.y * strength, 0.0f);
    const tween::TweenPtr shake = tween::DOShakePosition(FocusGroup->transformPtr(), seconds, amount, ShakeVibrato,
                                                         ShakeRandomness, false, true, tween::ShakeRandomnessMode::Full);
    return TaskStep::Start(TweenJob(shake));
}

// Sets the X of path points 0 and 1 through the camera service, not through this rig's own
// cameras.
void EventCameraRig::SetPathPoints(float a, float b) {
    const engine::Ref<ICameraService> camera = GlobalGameState::CameraService();
    if (!camera) return;
    camera->SetPathPointX(0, a);
    camera->SetPathPointX(1, b);
}

void EventCameraRig::SetOutputCameraEnabled(bool enabled) {
    if (const engine::Ref<engine::Camera> camera = GetOutputCamera()) camera->set_enabled(enabled);
}

void EventCameraRig::OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    EventServiceComponent::OnScriptStart(script, chained);
    if (FocusGroup) {
        // With the group off, the focus stays where the script's moves put it and is not pulled
        // back to the group's members.
        FocusGroup->set_enabled(false);
        SavedRotation = FocusGroup->transformPtr()->rotation();
    }
    // Without a camera the earlier value is kept, as VerticalLensShift would answer 0 and
    // overwrite it.
    if (MainCamera) SavedLensShift = VerticalLensShift();
    SceneShiftApplied = false;
}

void EventCameraRig::OnScriptEnd(bool anotherQueued) {
    // Between the scripts of a chain the camera stays as the previous script left it.
    if (!anotherQueued) {
        // A script may have switched the output camera off, so it is turned on again here whatever
        // its state.
        SetOutputCameraEnabled(true);
        if (FocusGroup && FocusGroup->gameObject()) {
            FocusGroup->transformPtr()->set_rotation(SavedRotation);
            // The members go back before the group is enabled, so it resumes with the scene's
            // targets and not with the one tracked by the event.
            if (SavedTargets) FocusGroup->m_Targets = *SavedTargets;
            FocusGroup->set_enabled(true);
        }
        SceneShiftApplied = false;
        StartLensShiftTween(SavedLensShift, 0.0f);
        LensShiftTween.reset();
        SavedTargets.reset();
        // Must come after the restoring above, which still needs FocusGroup.
        ReleaseReferences();
    }
    EventServiceComponent::OnScriptEnd(anotherQueued);
}

// The virtual camera and the brain are kept. Until the next Setup the moves and the shake answer
// the empty step, because FocusGroup is empty.
void EventCameraRig::ReleaseReferences() {
    Registry.reset();
    FocusGroup = {};
}

}  // namespace orvane

// Registers the component under its plain name, without the namespace.
ENGINE_REGISTER_TYPE_NAMED(orvane::EventCameraRig, EventCameraRig)
