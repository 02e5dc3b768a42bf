/*
 * Implements two air attacks that share their modules and their landing test but differ in how
 * they come down. The first is steered freely and sends 41 in the very update that passes the
 * test. The second swaps the body's gravity while it is active and sends 41 from a timer, so its
 * exit has to undo the gravity and drop the timer.
 */
#include "states/kinda/attacks/ActionState17_03.h"
#include "states/kinda/attacks/ActionState20_02.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/hits/AttackHitModule.h"
#include "character/modules/ResourceCostModule.h"
#include "states/kinda/KindAGroundParts.h"

#include "rx/ObservableSources.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

namespace {

// The air attacks' modules: a one-time cost, then the hit windows of the animation.
void AddAirAttackModules(KindACharacter& owner, int32_t cost, int32_t animation,
                         std::vector<std::unique_ptr<IStateModule>>& modules) {
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Parts::Status(owner)),
                                                           Parts::Regen(owner), static_cast<float>(cost), false));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(Parts::Params(owner).Level),
                                                        Parts::AnimationName(animation)));
}

// The animation has run out, the character stands on the ground and the animation is the attack's.
bool LandingReady(KindACharacter& owner, const engine::AnimatorStateInfo& info, int32_t animation) {
    return AnimStateInfoExt::IsFinished(info) && Parts::Mover(owner).IsGrounded() && Parts::Is(info, animation);
}

}  // namespace

void ActionState17_03::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    // The cost is read from the owner's parameters when the modules are created, not at entry or
    // on a hit.
    AddAirAttackModules(owner, Parts::Params(owner).AirCost17, AttackAnimation, modules);
}

void ActionState17_03::OnEnter() { Parts::Animation(Owner()).CrossFade(AttackAnimation, 0.0f, 0.0f); }

void ActionState17_03::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    Parts::SetPlanarInput(owner, input, Parts::Params(owner).AirMoveSpeed);
}

void ActionState17_03::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindACharacter& owner = Owner();
    // Before the test passes nothing here changes the character, so a finished animation in
    // mid-air simply keeps waiting while steering goes on.
    if (!LandingReady(owner, info, AttackAnimation)) return;
    Parts::Footstep(owner);
    Parts::Footstep(owner);
    Parts::StopForLanding(owner);
    Send(41);
}

void ActionState20_02::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    AddAirAttackModules(owner, Parts::Params(owner).AirCost20, AttackAnimation, modules);
}

void ActionState20_02::OnEnter() {
    KindACharacter& owner = Owner();
    RootMotionBridge& mover = Parts::Mover(owner);
    // Drops the input carried over from the previous state; sideways motion resumes only when
    // HandleMoveInput runs in the air.
    mover.SetMoveInput(engine::Vector3::zero());
    RigidMoverBody& body = mover.Motor().Checked();
    // Must be read before the plunge value is set, or the exit would restore -120 as the normal
    // gravity.
    savedGravity_ = body.Gravity();
    body.SetGravity(PlungeGravity);
    Parts::Animation(owner).CrossFade(AttackAnimation, 0.0f, 0.0f);
}

// The pending landing ends with the state: a landing that fired later would stop the motor and send
// 41 into whatever state had taken over.
void ActionState20_02::OnExit() {
    landingTimer_.Dispose();
    landingTimer_ = rx::Disposable();
    // Runs on every way out, including an interruption before landing, so the plunge gravity never
    // outlasts the state.
    Parts::Mover(Owner()).Motor().Checked().SetGravity(savedGravity_);
}

void ActionState20_02::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    if (Parts::Mover(owner).IsGrounded()) return;
    Parts::SetPlanarInput(owner, input, Parts::Params(owner).AirMoveSpeed);
}

void ActionState20_02::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindACharacter& owner = Owner();
    if (!LandingReady(owner, info, AttackAnimation)) return;
    // Comes before the pending check on purpose of order: the stop repeats in each qualifying
    // update, while the footstep and the timer happen once. At 60 updates a second, the 0.1 s
    // delay spans about six such stops.
    Parts::StopForLanding(owner);
    if (LandingPending()) return;
    Parts::Footstep(owner);
    // The callback holds a bare pointer to this state, so the subscription must not outlive it.
    landingTimer_ = rx::TimerSeconds(LandingDelay).Subscribe([this](const int64_t&) { Land(); });
    landingTimer_.AddTo(&owner);
}

void ActionState20_02::Land() {
    // The input is cleared again because the character may have left the ground during the delay
    // and been steered since.
    Parts::Mover(Owner()).SetMoveInput(engine::Vector3::zero());
    Send(41);
    landingTimer_.Dispose();
    landingTimer_ = rx::Disposable();
}

}  // namespace orvane
