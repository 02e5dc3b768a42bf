/*
 * Fires a shot made of a pooled effect and a hitbox, and clears both away on exit. LightHands
 * binds an effect to each of two attach transforms, while Fire places the shot and hands it to a
 * mover kept in shots. An empty hitboxObject means nothing has been fired, and only then does the
 * state keep turning the character to the player.
 */
#include "states/kinda/ActionState23_13.h"

#include "character/CharacterUtil.h"
#include "character/CharacterVisuals.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/EffectPool.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace orvane {

void ActionState23_13::OnEnter() {
    // Cleared ahead of the base entry, so that it starts without shots from an earlier run.
    shotEffect = {};
    shots.clear();
    KindAShotState::OnEnter();
}

void ActionState23_13::OnExit() {
    KindAShotState::OnExit();
    for (const auto& shot : shots) {
        if (shot->Hitbox) engine::Object::Destroy(shot->Hitbox.get());
        if (shot->Effect) shot->Effect->Deactivate();
    }
    shots.clear();
    // Handled apart from the list, because Fire adds no entry when the mover returns no shot, yet
    // the hitbox and effect exist by then.
    if (hitboxObject) engine::Object::Destroy(hitboxObject.get());
    if (shotEffect) shotEffect->Deactivate();
}

void ActionState23_13::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!hitboxObject) KindASkillActs::FaceOnX(Owner(), KindASkillActs::PlayerUnitPosition().x);
    EndOnFinished(info);
}

void ActionState23_13::LightHands() {
    const std::vector<engine::Ref<engine::Transform>> hands = Owner().Parameters().Visuals->GetAttachTransforms();
    // Needs at least two attach transforms; at() throws if there are fewer.
    for (size_t i = 0; i < 2; ++i) {
        const engine::Ref<PooledEffect> effect = EffectPool::Instance()->Spawn(
            HandEffectName, engine::Vector3::zero(), engine::Vector3::zero(), engine::Vector3::one(), {}, false);
        KindASkillActs::BindSource(*effect->GetComponent<engine::ParentConstraint>(), hands.at(i));
    }
}

void ActionState23_13::Fire(const std::shared_ptr<HitDefinition>& cue) {
    KindACharacter& owner = Owner();
    const engine::Vector3 o = cue->VectorA;
    const engine::Vector3 p = owner.transform()->position();
    // The offset's x and z change places: an offset of (1, 2, 3) from a character at (10, 0, 0)
    // starts the shot at (13, 2, 1).
    const engine::Vector3 start(p.x + o.z, p.y + o.y, p.z + o.x);
    const bool positive = CharacterUtil::IsFacingPositiveX(owner.transform()->eulerAngles().y);
    shotEffect = EffectPool::Instance()->Spawn(ShotEffectName, start, engine::Vector3(0.0f, positive ? 0.0f : 180.0f, 0.0f),
                                               engine::Vector3::one(), {}, false);
    hitboxObject = KindASkillActs::MakeHitbox(HitboxName, owner, cue)->gameObject();
    hitboxObject->transform()->set_position(shotEffect->transform()->position());
    hitboxObject->transform()->set_localScale(cue->VectorB);
    if (auto shot = ShotMover::StartEndless(engine::Ref<KindACharacter>(&owner), hitboxObject, shotEffect,
                                            &CharacterParams::ProjectileStepB))
        shots.push_back(std::move(shot));
}

}  // namespace orvane
