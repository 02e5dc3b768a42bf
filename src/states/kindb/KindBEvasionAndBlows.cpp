/*
 * Launches the backstep and the leap attack by writing velocities straight to the rigid body, and
 * gives both air attacks their cost and hit windows through one shared helper. The backstep takes
 * the held move input before clearing it, turns it into a horizontal launch, and from then on
 * answers commands with events once its window is open. Exhaustion ends the backstep before it
 * touches the body or the animation.
 */
#include "character/hits/AttackHitModule.h"
#include "character/modules/ResourceCostModule.h"
#include "foundation/core/services/IGameSettings.h"
#include "states/kindb/defence/KindBBackstepState.h"
#include "states/kindb/attacks/KindBMainAirAttackState.h"
#include "states/kindb/attacks/KindBSprintLeapAttackState.h"

#include <string>
#include <vector>

namespace orvane {

namespace {

// The cost and the hit windows of the attack animation.
void AirAttackModules(KindBCharacter& owner, int32_t cost, int animation,
                      std::vector<std::unique_ptr<IStateModule>>& modules) {
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Status()),
                                                           engine::Ref<StateFlagTimer>(owner.StaminaRegen()),
                                                           static_cast<float>(cost), false));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(owner.Params().Level),
                                                        std::vector<std::string>{AnimationStateNames::GetName(animation)}));
}

// The backstep speed bonus of the settings (its default before they are registered).
float BackstepSpeedBonus() {
    const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
    return settings ? settings->OffsetB() : 1.0f;
}

}  // namespace

// --- backstep ----------------------------------------------------------------------------------------

void KindBBackstepState::OnEnter() {
    // Closed before the exhaustion check, so a window left open by an earlier backstep can't let
    // commands through in this one.
    windowOpen_ = false;
    if (Exhausted()) {
        Send(0);
        return;
    }
    KindBCharacter& owner = Kind();
    lastInput_ = engine::Vector2::zero();
    // Has to be read before the cross-fade below, which starts the same animation and would hide
    // whether it was already playing.
    lateEntry_ = IsAnimation(CurrentAnimation(), BackstepAnimation);
    owner.Animation().CrossFade(BackstepAnimation, 0.0f, 0.0f);
    RigidMoverBody& body = owner.Body();
    owner.GetCachedComponent()->set_velocity(body.GroundVelocity());
    RootMotionBridge& motor = owner.Motor();
    const engine::Vector3 desired = motor.MoveInput();
    // Without move input the step goes opposite to the facing: facing +x with a BackDodgeSpeed of
    // 6 and the default bonus of 1 gives a velocity of (-7, 0, 0).
    const engine::Vector3 direction = IsZero(desired) ? -owner.transform()->forward().normalized() : desired.normalized();
    const float speed = owner.Params().BackDodgeSpeed + BackstepSpeedBonus();
    motor.SetMoveInput(engine::Vector3::zero());
    body.ForceUngrounded(UngroundedSeconds);
    body.SetVerticalVelocity(engine::Vector3(direction.x * speed, 0.0f, direction.z * speed));
}

void KindBBackstepState::HandleCommand(int32_t command) {
    if (command == 68) {
        Send(68);
        return;
    }
    if (!windowOpen_ || DropsCommand22(command)) return;
    const float tolerance = CharacterUtil::SidewaysTolerance;
    // The direction events go out ahead of the command itself, and none of these sends returns
    // early. Command 13 with a zero last input therefore sends 14 and then 13.
    if (-tolerance <= lastInput_.x && lastInput_.x <= tolerance && lastInput_.y != 0.0f) Send(13);
    if (command == 13 && IsZero(lastInput_))
        Send(14);
    else if (CharacterUtil::PointsAgainstFacing(YawOf(Kind().transform()->rotation()), lastInput_.x))
        Send(14);
    Send(command);
}

// --- leap and air attacks ------------------------------------------------------------------------------

void KindBSprintLeapAttackState::CreateModules(Modules& modules) {
    AirAttackModules(Kind(), Kind().Params().FollowUpCost20, AttackAnimation, modules);
}

void KindBSprintLeapAttackState::OnEnter() {
    KindBCharacter& owner = Kind();
    Stop();
    RigidMoverBody& body = owner.Body();
    // Forward and up are added without normalizing, so the launch rises at 45 degrees: facing +x
    // with a LeapSpeed of 5 gives (5, 5, 0), about 7.07 in length.
    body.SetVerticalVelocity((owner.transform()->forward() + engine::Vector3::up()) * static_cast<float>(owner.LeapSpeed));
    body.ForceUngrounded(UngroundedSeconds);
    Play(AttackAnimation);
}

void KindBMainAirAttackState::CreateModules(Modules& modules) {
    AirAttackModules(Kind(), Kind().Params().AirCost20, AttackAnimation, modules);
}

}  // namespace orvane
