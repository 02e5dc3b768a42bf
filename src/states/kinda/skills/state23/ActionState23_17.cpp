/*
 * Grows a charge effect on a bone and replaces it with a travelling shot at the same place. Charge
 * has to run before Fire, which reads its start position from the charge effect. The shot is then
 * driven by ShotMover and not ended by OnExit, so it can outlast the state.
 */
#include "states/kinda/skills/state23/ActionState23_17.h"

#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/effects/EffectPool.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void ActionState23_17::OnExit() {
    KindAShotState::OnExit();
    if (chargeEffect) chargeEffect->Deactivate();
}

void ActionState23_17::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindACharacter& owner = Owner();
    // Turning stops once Fire deactivates the charge; a player-side character is not turned here
    // at all.
    if (chargeEffect && chargeEffect->IsPlaying() && !owner.CompareTag(CharacterBase::kPlayerSideTag))
        KindASkillActs::FaceOnX(owner, KindASkillActs::PlayerUnitPosition().x);
    EndOnFinished(info);
}

void ActionState23_17::Charge() {
    const engine::Ref<engine::Transform> root = Owner().transform();
    // Searches direct children only and stops at the first match; without a match no effect is
    // spawned.
    for (int i = 0; i < root->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = root->GetChild(i);
        if (child->name() != BoneName) continue;
        chargeEffect = EffectPool::Instance()->Spawn(ChargeEffectName, engine::Vector3::zero(),
                                                     engine::Vector3(0.0f, 90.0f, 0.0f), engine::Vector3::one(), {}, false);
        KindASkillActs::BindSource(*chargeEffect->GetComponent<engine::ParentConstraint>(), child);
        return;
    }
}

void ActionState23_17::Fire(const std::shared_ptr<HitDefinition>& cue) {
    KindACharacter& owner = Owner();
    // Taken before the charge is deactivated below, and shared by the hitbox and the travel effect
    // so that they start together. The cue supplies only rotation and scale here, not its offset.
    const engine::Vector3 from = chargeEffect->transform()->position();
    const engine::Ref<engine::GameObject> hitbox = KindASkillActs::MakeHitbox(HitboxName, owner, cue)->gameObject();
    hitbox->transform()->set_position(from);
    hitbox->transform()->set_localRotation(engine::Quaternion::Euler(cue->VectorC));
    hitbox->transform()->set_localScale(cue->VectorB);
    const engine::Ref<PooledEffect> travel = EffectPool::Instance()->Spawn(
        ShotEffectName, from, engine::Vector3::zero(), engine::Vector3::one(), {}, false);
    chargeEffect->Deactivate();
    lastShot = ShotMover::StartTimed(engine::Ref<KindACharacter>(&owner), hitbox, travel, &CharacterParams::ProjectileStepC,
                                     ShotSeconds);
}

}  // namespace orvane
