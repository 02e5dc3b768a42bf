/*
 * Plays an attack during which the mover gets no steering: entry zeroes its input, and later input
 * is only remembered until the animation has finished. Neither the entry nor the end asks whether
 * the character is grounded.
 */
#include "states/kinda/attacks/KindACommonAirAttackState.h"

#include "character/hits/AttackHitModule.h"
#include "character/modules/StateModule978.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindACommonAirAttackState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    const CharacterParams& params = Parts::Params(owner);
    modules.push_back(std::make_unique<StateModule978>(engine::Ref<MoverCore>(&Parts::Mover(owner)),
                                                       StateModule978::Tuning{params.StopDeceleration, params.StopFriction}));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(params.Level),
                                                        Parts::AnimationName(AttackAnimation)));
}

void KindACommonAirAttackState::OnEnter() {
    KindACharacter& owner = Owner();
    // Without this reset, a direction left from an earlier run of the state would count as held
    // input at the end.
    lastInput_ = engine::Vector2::zero();
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    Parts::Animation(owner).CrossFade(AttackAnimation, 0.0f, 0.0f);
}

// Only the latest value counts, so a stick released before the end reads as no input.
void KindACommonAirAttackState::HandleMoveInput(const engine::Vector2& input) { lastInput_ = input; }

void KindACommonAirAttackState::HandleCommand(int32_t command) {
    if (command == 58) Send(58);
}

void KindACommonAirAttackState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!Parts::Finished(info, AttackAnimation)) return;
    if (!Parts::IsZero(lastInput_)) Send(1);
    Send(0);
}

// Applies to every exit, whether command 58 cut the attack short or it ran out.
void KindACommonAirAttackState::OnExit() { Parts::Mover(Owner()).SetUseRootMotion(false); }

}  // namespace orvane
