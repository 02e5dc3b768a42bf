/*
 * Fires side shots and keeps each one in a list, because hitboxObject and shotEffect describe just
 * the latest. ShotMover creates and ends the shots; this state decides when, and ends them all on
 * exit.
 */
#include "states/kinda/skills/state23/ActionState23_13.h"

#include "character/utilities/CharacterUtil.h"
#include "character/visuals/CharacterVisuals.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/effects/EffectPool.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace orvane {

void ActionState23_13::OnEnter() {
    shotEffect = {};
    shots.clear();
    KindAShotState::OnEnter();
}

void ActionState23_13::OnExit() {
    KindAShotState::OnExit();
    for (const auto& shot : shots) ShotMover::End(shot);
    shots.clear();
}

void ActionState23_13::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!hitboxObject) KindASkillActs::FaceOnX(Owner(), KindASkillActs::PlayerUnitPosition().x);
    EndOnFinished(info);
}

void ActionState23_13::LightHands() {
    const std::vector<engine::Ref<engine::Transform>> hands = Owner().Parameters().Visuals->GetAttachTransforms();
    // Lights the first two attach transforms; at() throws std::out_of_range if the visuals supply
    // fewer.
    for (size_t i = 0; i < 2; ++i) {
        const engine::Ref<PooledEffect> effect = EffectPool::Instance()->Spawn(
            HandEffectName, engine::Vector3::zero(), engine::Vector3::zero(), engine::Vector3::one(), {}, false);
        KindASkillActs::BindSource(*effect->GetComponent<engine::ParentConstraint>(), hands.at(i));
    }
}

void ActionState23_13::Fire(const std::shared_ptr<HitDefinition>& cue) {
    ShotMover::Shot shot = ShotMover::FireFromSide(Owner(), cue, ShotEffectName, HitboxName, &CharacterParams::ProjectileStepB);
    // The effect and hitbox are copied out first, since the shot is moved into the list below and
    // must not be read afterwards.
    shotEffect = shot.Effect;
    hitboxObject = shot.Hitbox;
    shots.push_back(std::move(shot));
}

}  // namespace orvane
