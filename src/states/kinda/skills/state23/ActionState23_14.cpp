/*
 * Prepares a hitbox and an effect separately, then hands both to ShotMover as one shot. Until
 * Release the hitbox moves as the owner's child, while the effect has no such tie and is
 * repositioned by OnUpdate.
 */
#include "states/kinda/skills/state23/ActionState23_14.h"

#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/HitDefinition.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void ActionState23_14::OnEnter() {
    hitboxObject = {};
    effectFollows = false;
    followEffect = {};
    shots.clear();
    KindAShotState::OnEnter();
}

void ActionState23_14::OnExit() {
    KindAShotState::OnExit();
    for (const auto& shot : shots) {
        if (shot->Hitbox) engine::Object::Destroy(shot->Hitbox.get());
        if (shot->Effect) shot->Effect->Deactivate();
    }
    shots.clear();
    // A hitbox or effect that was never released is in no shot, so the loop above does not reach
    // it.
    if (hitboxObject) engine::Object::Destroy(hitboxObject.get());
    if (followEffect) followEffect->Deactivate();
}

void ActionState23_14::OnUpdate() {
    if (followEffect && effectFollows) followEffect->transform()->set_position(Owner().transform()->position());
}

void ActionState23_14::BuildHitbox(const std::shared_ptr<HitDefinition>& cue) {
    KindACharacter& owner = Owner();
    hitboxObject = KindASkillActs::MakeHitbox(HitboxName, owner, cue)->gameObject();
    engine::Transform& hitbox = *hitboxObject->transform();
    // Parented without keeping the world pose, so the cue's offset, rotation and size below are
    // read in the owner's local space.
    hitbox.SetParent(owner.transform().get(), false);
    hitbox.set_localPosition(cue->VectorA);
    hitbox.set_localRotation(engine::Quaternion::Euler(cue->VectorC));
    hitbox.set_localScale(cue->VectorB);
}

void ActionState23_14::SpawnFollowEffect(const EventRecordB& cue) {
    followEffect = KindASkillActs::SpawnCueEffect(Owner(), cue);
    effectFollows = true;
}

void ActionState23_14::Release() {
    // Cleared before the shot starts; otherwise OnUpdate would keep pulling the effect back to the
    // owner.
    effectFollows = false;
    // A null result means no shot was started, and nothing is stored.
    if (auto shot = ShotMover::StartEndless(engine::Ref<KindACharacter>(&Owner()), hitboxObject, followEffect,
                                            &CharacterParams::ProjectileStepA))
        shots.push_back(std::move(shot));
}

}  // namespace orvane
