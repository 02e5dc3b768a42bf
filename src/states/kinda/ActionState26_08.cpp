/*
 * Dashes on each relay tick and, from the second tick after entry, also spawns a trail effect
 * bound to the parent of the first attach transform. The dashed flag, reset on entry, marks the
 * first tick as done.
 */
#include "states/kinda/ActionState26_08.h"

#include "presentation/EffectPool.h"
#include "presentation/PooledEffect.h"

namespace orvane {

void ActionState26_08::OnEnter() {
    dashed = false;
    DashMoveState::OnEnter();
}

void ActionState26_08::OnRelayTick1() {
    KindACharacter& owner = Owner();
    SpecialMoves::Dash(owner);
    if (!dashed) {
        dashed = true;
        return;
    }
    const engine::Ref<PooledEffect> effect =
        EffectPool::Instance()->Spawn(TrailEffectName, engine::Vector3::zero(), engine::Vector3(0.0f, 90.0f, 0.0f),
                                      engine::Vector3::one(), {}, false);
    if (!effect) return;
    SpecialMoves::Follow(*effect, SpecialMoves::FirstAttachTransform(owner)->parent());
}

}  // namespace orvane
