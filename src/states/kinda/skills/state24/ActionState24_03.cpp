/*
 * Turns hit counting on for the length of the state and ties a body effect to it.
 */
#include "states/kinda/skills/state24/ActionState24_03.h"

#include "presentation/effects/EffectPool.h"

#include "engine/core/Transform.h"

namespace orvane {

void ActionState24_03::OnEnter() {
    Owner().SetCountHits(true);
    // Forgets the previous run's effect, so that an exit without a new spawn does not deactivate a
    // pooled effect that may be in use elsewhere.
    bodyEffect = {};
    KindASkillState::OnEnter();
}

void ActionState24_03::OnRelayTick1() {
    KindACharacter& owner = Owner();
    bodyEffect = EffectPool::Instance()->Spawn(BodyEffectName, engine::Vector3::zero(), owner.transform()->eulerAngles(),
                                               engine::Vector3::one(), owner.gameObject(), false);
}

void ActionState24_03::OnExit() {
    KindASkillState::OnExit();
    if (bodyEffect) bodyEffect->Deactivate();
    Owner().SetCountHits(false);
}

}  // namespace orvane
