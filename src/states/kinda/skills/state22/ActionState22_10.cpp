/*
 * Carries an object through three stages: TakeUp creates it and constrains it to the bone,
 * OnUpdate turns the owner while it is held, and Throw detaches it and gives it physics. What
 * follows a throw runs in callbacks on the collider and a timer, which hold their own references
 * and do not touch the state object. The parent of the held object tells the stages apart.
 */
#include "states/kinda/skills/state22/ActionState22_10.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "gameplay/GameLayers.h"
#include "character/hits/HitBox.h"
#include "character/modules/SoundCueModule.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/state/GameState.h"
#include "presentation/effects/EffectPool.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "rendering/highlight/HighlightEffect.h"
#include "states/kinda/skills/KindASkillActs.h"

#include "engine/animation/ConstraintSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {


// Unlike the base, this list has no AttackHitModule: the hit cue reaches Throw through
// OnRelayEvent1, and the hit is placed where the object ends.
void ActionState22_10::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), KindASkillParts::Cost(owner, SkillGauge::CostA)));
    modules.push_back(std::make_unique<StateModule984>(KindASkillParts::Mover(owner)));
    modules.push_back(std::make_unique<SoundCueModule>(engine::Ref<CharacterBase>(&owner)));
}

void ActionState22_10::OnEnter() {
    KindASkillState::OnEnter();
    // Looked up on the first entry and kept for later runs; TakeUp relies on it.
    if (!prefabSource) prefabSource = Owner().GetComponent<PrefabList>();
}

void ActionState22_10::OnExit() {
    KindASkillState::OnExit();
    // Throw leaves heldObject set, so leaving the state also removes an object that is still in
    // flight.
    if (heldObject) engine::Object::Destroy(heldObject->gameObject());
}

void ActionState22_10::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // Kept because the hit cue brings no animator state, and Throw needs the normalised time at
    // which it lets go.
    lastStateInfo = info;
    EndOnFinished(info);
}

void ActionState22_10::TakeUp() {
    KindACharacter& owner = Owner();
    heldObject = prefabSource->Instantiate(PrefabIndex)->GetComponent<engine::ParentConstraint>();
    KindASkillActs::HoldOnBone(owner, *heldObject, BoneName, false);  // the world position is not kept
}

void ActionState22_10::OnUpdate() {
    // Throw clears the parent, so the turning stops at release even though heldObject is still
    // set.
    if (!heldObject || !heldObject->transform()->parent()) return;
    KindASkillActs::FacePlayerUnit(Owner());
}

void ActionState22_10::OnRelayEvent1(const std::any& payload) {
    Throw(KindASkillActs::HitCue(payload));
}

void ActionState22_10::Throw(const std::shared_ptr<HitDefinition>& definition) {
    KindACharacter& owner = Owner();
    *releaseTime = lastStateInfo.normalizedTime();
    engine::ParentConstraint& constraint = *heldObject;
    constraint.transform()->SetParent(nullptr, false);
    // Without this the constraint would still have the bone as its source after the re-parenting;
    // the count is tested because there may be no source to remove.
    if (constraint.sourceCount() > 0) constraint.RemoveSource(0);
    const engine::Ref<engine::GameObject> thrown = constraint.gameObject();
    const engine::Ref<engine::Rigidbody> body = thrown->AddComponent<engine::Rigidbody>();
    const engine::Ref<AttackHitCollider> collider = thrown->AddComponent<AttackHitCollider>();
    collider->SetDestroyOnPlayerSide(true);
    collider->SetTagContactOnly(true);
    const engine::Ref<KindACharacter> self(&owner);
    // Keeps a handler that was already set and calls it first. The captures are copies, with no
    // pointer to this state.
    collider->OnEnded = [previous = collider->OnEnded, self, definition, release = releaseTime](const engine::Vector3& p) {
        if (previous) previous(p);
        KindASkillActs::Impact(self, definition, *release, p);
    };

    const engine::Vector3 target = owner.CompareTag(CharacterBase::kPlayerSideTag)
                                       ? GameState::TargetHolder.Value()->transform()->position()
                                       : KindASkillActs::PlayerUnitPosition();
    // Normalised, so distance does not change the strength: an offset of (3, 0, 4) becomes (0.6,
    // 0, 0.8) and the impulse (3, 0, 4), of length 5.
    const engine::Vector3 direction = (target - owner.transform()->position()).normalized();
    body->AddForce(direction * ThrowImpulse, engine::ForceMode::Impulse);

    // The lifetime ends the object this throw released, whatever the state holds by then.
    const std::shared_ptr<GameTimer> timer = GlobalGameState::Timers()->CreateTimer();
    timer->Start(ThrownLifetime);
    // The object may have ended before the timer does, hence the test.
    timer->Completed += [thrown](GameTimer&, const std::any&) {
        if (thrown) engine::Object::Destroy(thrown.get());
    };
}

}  // namespace orvane
