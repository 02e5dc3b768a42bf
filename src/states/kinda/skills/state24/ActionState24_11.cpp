/*
 * Turns each hit cue into a moving hitbox with a visual child: the box is built, placed under the
 * owner, given its end callback and then handed to ShotMover together with its lifetime.
 */
#include "states/kinda/skills/state24/ActionState24_11.h"

#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/effects/EffectPool.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void ActionState24_11::OnEnter() {
    // Only the list is emptied; boxes of an earlier run are not destroyed here.
    launched.clear();
    KindAShotState::OnEnter();
    if (!prefabSource) prefabSource = Owner().GetComponent<PrefabList>();
}

void ActionState24_11::Launch(const std::shared_ptr<HitDefinition>& definition) {
    KindACharacter& owner = Owner();
    const engine::Ref<AttackHitCollider> collider = KindASkillActs::MakeHitbox(AreaName, owner, definition);
    const engine::Ref<engine::GameObject> area = collider->gameObject();
    const engine::Ref<engine::Transform> box = area->transform();
    box->SetParent(owner.transform(), true);
    // The pose is set after parenting, so the cue's values count in the owner's space.
    box->set_localPosition(definition->VectorA);
    box->set_localRotation(engine::Quaternion::Euler(definition->VectorC));
    box->set_localScale(definition->VectorB);

    const engine::Ref<engine::Transform> visual = prefabSource->Instantiate(VisualIndex)->transform();
    visual->SetParent(box, true);
    visual->set_localPosition(engine::Vector3::zero());
    visual->set_localRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));

    // The earlier OnEnded callback is captured and called first, so adding the end effect does not
    // replace what was already attached.
    collider->OnEnded = [previous = collider->OnEnded](const engine::Vector3& p) {
        if (previous) previous(p);
        EffectPool::Instance()->Spawn(EndEffectName, p, engine::Vector3::zero(), engine::Vector3::one(), {}, false);
    };
    collider->SetDestroyOnHit(true);
    ShotMover::StartTimed(engine::Ref<KindACharacter>(&owner), area, {}, &CharacterParams::ProjectileStepD, Lifetime, true);
    launched.push_back(area);
}

}  // namespace orvane
