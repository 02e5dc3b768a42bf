/*
 * Sprints on a stored velocity: HandleMoveInput writes it, and OnUpdate applies it while the
 * button is held or else counts down to the walk. The stop timer and the turn flag carry over
 * between calls, so entry resets both. Target handling spans the state: the player's target is
 * emptied on entry, and OnExit picks a new one depending on the turn flag.
 */
#include "states/kinda/ground/ActionState61_01.h"

#include "character/modules/MoveStateFlagModule.h"
#include "character/player/PlayerController.h"
#include "character/modules/ResourceCostModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/state/GameState.h"
#include "presentation/popups/PlayerAnchor.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Time.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void ActionState61_01::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Parts::Status(owner)),
                                                           Parts::Regen(owner), Parts::Params(owner).SprintCostPerFrame,
                                                           true));
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
}

void ActionState61_01::OnEnter() {
    KindACharacter& owner = Owner();
    stopTimer_ = 0.0f;
    moveVelocity_ = engine::Vector3::zero();
    Parts::Animation(owner).CrossFade(SprintAnimation, CrossFadeTime, 0.0f);
    // An empty reference clears the current target; for a character off the player side the shared
    // holder must stay untouched.
    if (Parts::IsPlayerSide(owner)) GameState::TargetHolder.SetValue(engine::Ref<CharacterBase>());
    turnedByInput_ = false;
}

void ActionState61_01::OnUpdate() {
    KindACharacter& owner = Owner();
    // Repeated on each update, so a lock set during the sprint does not last for the player.
    if (Parts::IsPlayerSide(owner)) owner.SetIsTurnLocked(false);
    if (Parts::Exhausted(owner)) {
        Send(1);
        return;
    }
    if (owner.Flag16() && !Parts::IsZero(moveVelocity_)) {
        Parts::Animation(owner).SetSpeedParameter(Parts::BodyVelocity(owner) + moveVelocity_ * 5.0f,
                                                  SpeedParameterScale);
        Parts::Mover(owner).SetMoveInput(moveVelocity_);
        // A gap in the input shorter than the delay is forgiven, since moving again starts the
        // count from zero.
        stopTimer_ = 0.0f;
        return;
    }
    stopTimer_ += engine::Time::deltaTime();
    // At 0.04 s a frame the timer reads 0.04, 0.08, then 0.12, so the third idle frame sends 1.
    if (stopTimer_ > StopDelay) Send(1);
}

// A scene without a player controller skips the reselection: the exit must not fail, or the machine
// would retry it every frame and never leave the sprint.
void ActionState61_01::OnExit() {
    KindACharacter& owner = Owner();
    // Only the most recent input counts here, because each HandleMoveInput call overwrites the
    // flag.
    if (!Parts::IsPlayerSide(owner) || turnedByInput_) return;
    if (const engine::Ref<PlayerController> controller = PlayerAnchor::FindController())
        controller->SelectNearestCandidate();
}

void ActionState61_01::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    engine::Vector3 velocity;
    if (EventPlayback::IsPlaying() || !Parts::IsPlayerSide(owner)) {
        // Input (1, 1) gives (0.75, 0, 0.9); the walk and run parameters play no part on this
        // path.
        velocity = engine::Vector3(input.x * ScriptedFactorX, 0.0f, input.y * ScriptedFactorZ);
    } else {
        const CharacterParams& params = Parts::Params(owner);
        velocity = Parts::ScaledVelocity(owner, input, params.RunSpeedX, params.RunSpeedZ);
    }
    turnedByInput_ = owner.TryTurn(input);
    moveVelocity_ = velocity;
}

void ActionState61_01::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    const engine::AnimatorStateInfo info = Parts::Animation(owner).GetCurrentStateInfo();
    // Read from the animator at the moment of the command, so commands pass again once another
    // animation is current.
    if (Parts::Finished(info, SprintAttackAnimation)) return;
    if (command == 22 && Parts::HasSingleKeyMinusOne(owner)) return;
    Send(command);
}

}  // namespace orvane
