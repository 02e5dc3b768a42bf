/*
 * Holds an object on the bone and lobs it, with the impact handled by a static function. TakeUp
 * fills thrownObject, OnUpdate turns the owner while that object has a parent, and Release
 * detaches it, adds a body and a collider and pushes it. The contact callback passes ThrowImpact
 * everything it needs, so an impact does not depend on the state still running.
 */
#include "states/kinda/skills/state23/ActionState23_09.h"

#include "foundation/hits/AttackSpec.h"
#include "foundation/character/AttackHitCollider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

void ActionState23_09::OnEnter() {
    if (!prefabSource) prefabSource = Owner().GetComponent<PrefabList>();
    KindAShotState::OnEnter();
}

void ActionState23_09::OnExit() {
    KindAShotState::OnExit();
    if (thrownObject) engine::Object::Destroy(thrownObject.get());
}

void ActionState23_09::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // Release is called from a cue that carries no animator state, so the latest one is kept for
    // its normalised time.
    lastStateInfo = info;
    EndOnFinished(info);
}

void ActionState23_09::TakeUp() {
    thrownObject = prefabSource->Instantiate(0);
    const engine::Ref<engine::Transform> root = Owner().transform();
    // Searches direct children only. Without a match the object stays unparented, and OnUpdate
    // then does not turn the owner.
    for (int i = 0; i < root->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = root->GetChild(i);
        if (child->name() != BoneName) continue;
        thrownObject->transform()->SetParent(child.get());  // the engine's default: the world pose stays
        // Needed because the re-parenting kept the world position; zeroing the local one brings
        // the object to the bone, while its world rotation stays.
        thrownObject->transform()->set_localPosition(engine::Vector3::zero());
    }
}

void ActionState23_09::OnUpdate() {
    if (!thrownObject || !thrownObject->transform()->parent()) return;
    KindASkillActs::FaceOnX(Owner(), KindASkillActs::PlayerUnitPosition().x);
}

void ActionState23_09::Release(const std::shared_ptr<HitDefinition>& cue) {
    KindACharacter& owner = Owner();
    *releaseTime = lastStateInfo.normalizedTime();
    const engine::Ref<engine::GameObject> thrown = thrownObject;
    // Keeping the world pose makes the flight start where the hand held the object.
    thrown->transform()->SetParent(nullptr, true);
    const engine::Ref<engine::Rigidbody> body = thrown->AddComponent<engine::Rigidbody>();
    const engine::Ref<AttackHitCollider> collider = thrown->AddComponent<AttackHitCollider>();
    collider->SetTagContactOnly(true);
    // The impact removes the object of this throw, not whatever a later run holds.
    collider->OnTagContact = [previous = collider->OnTagContact, self = engine::Ref<KindACharacter>(&owner), thrown,
                              release = releaseTime](const engine::Vector3& p, const std::shared_ptr<AttackSpec>& s) {
        if (previous) previous(p, s);
        // The owner may be gone by the time of the touch; then no impact is placed and the object
        // is not removed here.
        if (self) ThrowImpact(self, thrown, *release, p, s);
    };
    collider->Activate(KindASkillActs::OwnerAttack(owner, cue));
    // An offset of (4, 0, 3) with the default lobHeight gives an impulse of (4, 3, 3), so a
    // farther unit gets a harder throw.
    const engine::Vector3 v =
        KindASkillActs::PlayerUnitPosition() - owner.transform()->position() + engine::Vector3::up() * lobHeight;
    if (body) body->AddForce(v, engine::ForceMode::Impulse);
}

void ActionState23_09::ThrowImpact(const engine::Ref<KindACharacter>& owner, const engine::Ref<engine::GameObject>& thrown,
                                   float releaseTime, const engine::Vector3& p, const std::shared_ptr<AttackSpec>& s) {
    if (thrown) engine::Object::Destroy(thrown.get());
    // A touch without an attack passes a null definition. The point is raised first: a touch at y
    // = 0.5 puts the impact at y = 2.5.
    KindASkillActs::Impact(owner, s ? s->Definition : nullptr, releaseTime, p + engine::Vector3::up() * ImpactRise);
}

}  // namespace orvane
