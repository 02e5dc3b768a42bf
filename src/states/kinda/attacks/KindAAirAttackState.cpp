/*
 * Runs one air attack that can be steered throughout and hands over to event 16 when both its
 * animation and the fall are over.
 */
#include "states/kinda/attacks/KindAAirAttackState.h"

#include "character/hits/AttackHitModule.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAAirAttackState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(Parts::Params(owner).Level),
                                                        Parts::AnimationName(AttackAnimation)));
}

void KindAAirAttackState::OnEnter() { Parts::Animation(Owner()).CrossFade(AttackAnimation, 0.0f, 0.0f); }

void KindAAirAttackState::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    Parts::SetPlanarInput(owner, input, Parts::Params(owner).AirMoveSpeed);
}

void KindAAirAttackState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindACharacter& owner = Owner();
    // All three conditions must hold in the same update: a time of 0.6 on the ground waits for the
    // animation, 1.2 in the air waits for the ground, and an info of another animation never lands
    // the attack.
    if (info.normalizedTime() < 1.0f || !Parts::Mover(owner).IsGrounded() || !Parts::Is(info, AttackAnimation)) return;
    Parts::Footstep(owner);
    Parts::StopForLanding(owner);
    Send(16);
}

}  // namespace orvane
