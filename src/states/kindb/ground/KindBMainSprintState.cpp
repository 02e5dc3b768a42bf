/*
 * Drives the main sprint from the velocity that move input stores and each update hands to the
 * motor. Entry empties the shared target holder for a player-side character, and exit has the
 * player controller choose again unless turned_ was set meanwhile.
 */
#include "states/kindb/ground/KindBMainSprintState.h"

#include "character/player/PlayerController.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/scene/SceneDirectoryBase.h"

#include "engine/core/Time.h"

namespace orvane {

namespace {

// The player controller the scene's named-object registry holds under its name; none without one.
engine::Ref<PlayerController> FindPlayerController() {
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
}

}  // namespace

void KindBMainSprintState::OnEnter() {
    settleTime_ = 0.0f;
    // Updates before the first move input see zero velocity and so count towards settling, instead
    // of ending the sprint at once.
    velocity_ = engine::Vector3::zero();
    Play(SprintAnimation);
    if (Kind().IsPlayerSide()) GameState::TargetHolder.SetValue(engine::Ref<CharacterBase>());
    turned_ = false;
}

void KindBMainSprintState::OnUpdate() {
    KindBCharacter& owner = Kind();
    if (owner.IsPlayerSide()) owner.SetIsTurnLocked(false);
    if (Exhausted()) {
        Send(1);
        return;
    }
    if (owner.Flag16() && !IsZero(velocity_)) {
        SetMoveSpeedParameter(velocity_, SpeedScale);
        owner.Motor().SetMoveInput(velocity_);
        settleTime_ = 0.0f;
        return;
    }
    // Only an unbroken gap ends the sprint, since a moving update resets the sum. With 0.04 s
    // frames it reaches 0.04, 0.08, then 0.12, so the third update sends 1.
    settleTime_ += engine::Time::deltaTime();
    if (settleTime_ <= SettleSeconds) return;
    Send(1);
}

void KindBMainSprintState::OnExit() {
    if (!Kind().IsPlayerSide() || turned_) return;
    // A scene without a player controller has no target to pick.
    if (const engine::Ref<PlayerController> controller = FindPlayerController()) controller->SelectNearestCandidate();
}

void KindBMainSprintState::HandleCommand(int32_t command) {
    if (IsFinished(CurrentAnimation(), LeapAttackAnimation)) return;
    if (command == 22) {
        // Without a registry, 22 goes through like other commands.
        const engine::Ref<TimedEffectRegistry>& effects = Kind().Status().TimedEffects;
        if (effects && effects->HasSingleKeyMinusOne()) return;
    }
    Send(command);
}

}  // namespace orvane
