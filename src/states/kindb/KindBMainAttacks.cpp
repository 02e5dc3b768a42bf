/*
 * Runs the dodge and supplies the two combo attacks and the leap attack with their modules. The
 * dodge turns the held move input into a launch velocity and an animation, then answers commands
 * while its window is open and ends when its animation has finished. The attacks differ in cost,
 * animation and whether they accept move input, which one helper takes as arguments. On leaving
 * the dodge the last input is handed on, so held movement can continue.
 */
#include "character/hits/AttackHitModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/ResourceCostModule.h"
#include "foundation/core/services/IGameSettings.h"
#include "motor/RigidMoverBody.h"
#include "states/kindb/attacks/KindBComboAttack1State.h"
#include "states/kindb/attacks/KindBComboAttack2State.h"
#include "states/kindb/defence/KindBDodgeState.h"
#include "states/kindb/attacks/KindBLeapAttackState.h"

#include <string>
#include <vector>

namespace orvane {

namespace {

// The cost, the hit windows of the attack animation and (with input) the move input module.
void AttackModules(KindBCharacter& owner, int32_t cost, int animation, bool moveInput,
                   std::vector<std::unique_ptr<IStateModule>>& modules) {
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Status()),
                                                           engine::Ref<StateFlagTimer>(owner.StaminaRegen()),
                                                           static_cast<float>(cost), false));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(owner.Params().Level),
                                                        std::vector<std::string>{AnimationStateNames::GetName(animation)}));
    if (moveInput) modules.push_back(std::make_unique<MoveInputModule>(engine::Ref<MoverCore>(&owner.Motor())));
}

// The dodge speed bonus of the settings (0 before they are registered).
float DodgeSpeedBonus() {
    const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
    return settings ? settings->OffsetA() : 0.0f;
}

}  // namespace

void KindBDodgeState::OnEnter() {
    windowOpen_ = false;
    // An exhausted character leaves before the launch, so velocity, move input and animation stay
    // as they were.
    if (Exhausted()) {
        Send(0);
        return;
    }
    KindBCharacter& owner = Kind();
    // Taken before the cross-fade for OnAnimatorState, which uses it to ignore the finished info
    // of an earlier dodge.
    lateEntry_ = IsDodgeAnimation(CurrentAnimation());
    RigidMoverBody& body = owner.Body();
    owner.GetCachedComponent()->set_velocity(body.GroundVelocity());
    RootMotionBridge& motor = owner.Motor();
    // Copied before the motor's input is cleared, because both the launch direction and the
    // animation choice depend on it.
    const engine::Vector3 desired = motor.MoveInput();
    const engine::Vector3 direction = desired.normalized();
    motor.SetMoveInput(engine::Vector3::zero());
    const float speed = owner.Params().DodgeSpeed + DodgeSpeedBonus();
    body.ForceUngrounded(UngroundedSeconds);
    // DepthFactor scales the z part alone, so a dodge in depth covers ground at a different rate
    // from one along x unless the factor is 1.
    body.SetVerticalVelocity(engine::Vector3(direction.x * speed, 0.0f, DepthFactor * direction.z * speed));
    const bool sideways = -CharacterUtil::SidewaysTolerance <= desired.x && desired.x <= CharacterUtil::SidewaysTolerance;
    // The side animation is the default and also covers diagonals: input (1, 0, 1) lies outside a
    // small x tolerance and keeps it, while (0, 0, 1) picks the forward one and (0, 0, -1) the
    // back one.
    int animation = SideAnimation;
    if (sideways && desired.z > 0.0f) animation = ForwardAnimation;
    if (sideways && desired.z < 0.0f) animation = BackAnimation;
    owner.Animation().CrossFade(animation, 0.0f, 0.0f);
    motor.SetMoveInput(engine::Vector3::zero());
}

void KindBDodgeState::HandleCommand(int32_t command) {
    // Command 68 is handled before the window check, so it gets through at any moment of the
    // dodge.
    if (command == 68) {
        Send(command);
        return;
    }
    if (!windowOpen_) return;
    if (DropsCommand22(command)) return;
    KindBCharacter& owner = Kind();
    const float yaw = YawOf(owner.transform()->rotation());
    // Event 14 precedes the command when command 13 comes without a last input, or when the last
    // input points against the facing. The command is sent afterwards in either case.
    if ((command == 13 && IsZero(lastInput_)) || CharacterUtil::PointsAgainstFacing(yaw, lastInput_.x)) Send(14);
    Send(command);
}

void KindBDodgeState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!PastLateEntry(lateEntry_, info)) return;
    // Any of the dodge animations may end the state, since the one playing depends on the input at
    // entry.
    if (AnimStateInfoExt::IsFinished(info) && IsDodgeAnimation(info)) Send(0);
}

void KindBDodgeState::OnExit() { ResumeHeldInput(lastInput_); }

void KindBComboAttack1State::CreateModules(Modules& modules) {
    AttackModules(Kind(), Kind().Params().ChainCost17A, AttackAnimation, true, modules);
}

void KindBComboAttack2State::CreateModules(Modules& modules) {
    // Passes false for the move input, so this attack gets no MoveInputModule, unlike the first
    // combo attack and the leap.
    AttackModules(Kind(), Kind().Params().ChainCost17B, AttackAnimation, false, modules);
}

void KindBLeapAttackState::CreateModules(Modules& modules) {
    AttackModules(Kind(), Kind().Params().ChainCost20A, AttackAnimation, true, modules);
}

void KindBLeapAttackState::OnEnter() {
    KindBCharacter& owner = Kind();
    Stop();
    RigidMoverBody& body = owner.Body();
    // Each axis gets the full LeapSpeed: facing -x at speed 4 gives (-4, 4, 0).
    body.SetVerticalVelocity((owner.transform()->forward() + engine::Vector3::up()) * static_cast<float>(owner.LeapSpeed));
    body.ForceUngrounded(UngroundedSeconds);
    Play(AttackAnimation);
}

}  // namespace orvane
