/*
 * Plays a throw, a chase and a finishing animation in one state. Spawn and Throw are driven by the
 * animation's cues, while OnAnimatorState and OnUpdate move the run forward through two flags:
 * waiting is set when the throw animation has finished and starts the chase, closed is set when
 * the owner is near enough and stops it. Event 0 is sent from here only after the finishing
 * animation.
 */
#include "states/kinda/skills/state23/ActionState23_05.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/hooks/FieldObjectHooks.h"
#include "foundation/character/AttackHitCollider.h"
#include "states/kinda/skills/state22/ActionState22_10.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {
namespace {

// The thrown object's game object; a null access while the field's hooks are unset.
engine::GameObject& ThrownGameObject(const BreakableMapObject& thrown) {
    engine::GameObject* object = FieldObjectHooks::BreakableObject(thrown);
    if (!object) throw engine::NullReferenceException();
    return *object;
}

}  // namespace

void ActionState23_05::OnEnter() {
    waiting = false;
    if (!prefabSource) prefabSource = Owner().GetComponent<PrefabList>();
    KindAShotState::OnEnter();
}

// Both flags must be down for the next run: with closed left set, OnUpdate would return at once
// and the finishing animation would not be started.
void ActionState23_05::OnExit() {
    waiting = false;
    closed = false;
    KindAShotState::OnExit();
    if (thrownObject) engine::Object::Destroy(FieldObjectHooks::BreakableObject(*thrownObject));
}

void ActionState23_05::Spawn() {
    thrownObject = FieldObjectHooks::BreakableOn(*prefabSource->Instantiate(0));
    const engine::Ref<engine::ParentConstraint> constraint =
        ThrownGameObject(*thrownObject).GetComponent<engine::ParentConstraint>();
    // A plain re-parenting: the engine's default keeps the world pose.
    KindASkillActs::HoldOnBone(Owner(), *constraint, ActionState22_10::BoneName, true);
}

void ActionState23_05::OnRelayEvent1(const std::any& payload) { Throw(KindASkillActs::HitCue(payload)); }

void ActionState23_05::Throw(const std::shared_ptr<HitDefinition>& cue) {
    KindACharacter& owner = Owner();
    // A local reference for the contact callback, since thrownObject is replaced by the next
    // Spawn.
    const engine::Ref<BreakableMapObject> thrown = thrownObject;
    const engine::Ref<engine::ParentConstraint> constraint = ThrownGameObject(*thrown).GetComponent<engine::ParentConstraint>();
    constraint->transform()->SetParent(nullptr, false);
    if (constraint->sourceCount() > 0) constraint->RemoveSource(0);
    const engine::Ref<engine::GameObject> object(&ThrownGameObject(*thrown));
    const engine::Ref<engine::Rigidbody> body = object->AddComponent<engine::Rigidbody>();
    const engine::Ref<AttackHitCollider> collider = object->AddComponent<AttackHitCollider>();
    // The touch breaks the object of this throw, not whatever a later run holds.
    collider->OnTagContact = [previous = collider->OnTagContact, thrown](const engine::Vector3& point,
                                                                        const std::shared_ptr<AttackSpec>& attack) {
        if (previous) previous(point, attack);
        if (thrown) FieldObjectHooks::ApplyHit(*thrown, attack);
    };
    // Comes after the contact handler is set, so a touch reported from here on finds it in place.
    collider->Activate(KindASkillActs::OwnerAttack(owner, cue));

    // The push uses the raw offset and the spin its direction: for d = (3, 0, 4) the impulse is
    // (12, 0, 16) at the default throwForce, growing with distance, while the torque (4.2, 0, 5.6)
    // keeps length 7.
    const engine::Vector3 d = KindASkillActs::PlayerUnitPosition() - owner.transform()->position();
    KindASkillActs::FaceOnX(owner, KindASkillActs::PlayerUnitPosition().x);
    if (body) {
        body->AddForce(d * throwForce, engine::ForceMode::Impulse);
        body->AddTorque(d.normalized() * spinTorque, engine::ForceMode::Impulse);
    }
}

void ActionState23_05::OnUpdate() {
    // Chases between the end of the throw animation and the moment the owner gets close; outside
    // that span the mover is left alone.
    if (!waiting || closed) return;
    KindACharacter& owner = Owner();
    MoverCore& mover = *KindASkillParts::Mover(owner);
    // Root motion is off during the chase so that the move input below, a unit vector towards the
    // target, carries the owner.
    mover.SetUseRootMotion(false);
    const engine::Vector3 target = KindASkillActs::PlayerUnitPosition();
    mover.SetMoveInput((target - owner.transform()->position()).normalized());
    KindASkillActs::FaceOnX(owner, target.x);
    // The distance includes height and the test is strict: 3.9 closes, exactly 4 keeps chasing.
    if (engine::Vector3::Distance(target, owner.transform()->position()) < CloseDistance) {
        KindASkillParts::Animation(owner)->CrossFade(FinishEntry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        mover.SetUseRootMotion(true);
        // Latched so that the finishing cross-fade starts once and is not restarted on the next
        // frame.
        closed = true;
    }
}

void ActionState23_05::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    const bool finished = AnimStateInfoExt::IsFinished(info);
    // The waiting test keeps the chase cross-fade from being restarted if the finished throw
    // animation is reported again while it blends out.
    if (!waiting && finished && info.IsName(EntryName())) {
        KindASkillParts::Animation(Owner())->CrossFade(ChaseEntry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        waiting = true;
    }
    // Sent again on later calls for as long as the finished animation is still reported.
    if (finished && info.IsName(CharacterAnimation::StateNames()[FinishEntry])) Machine().SendEvent(ToEvent(0));
}

}  // namespace orvane
