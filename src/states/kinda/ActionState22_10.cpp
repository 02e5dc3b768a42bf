/*
 * Runs a skill in which the character takes up a prefab object, throws it and turns its landing
 * into a hit. TakeUp spawns the object and binds it to a bone; relay event 1 delivers the hit
 * definition and calls Throw; the collider added there calls Impact when it ends. OnAnimatorState
 * keeps the latest animator info, from which Throw records the release time that Impact subtracts
 * from the hit's own time value. TakeUp must come before Throw, which uses the held object
 * directly.
 */
#include "states/kinda/ActionState22_10.h"

#include "character/CharacterComponentBundle.h"
#include "character/GameLayers.h"
#include "character/HitBox.h"
#include "character/SoundCueModule.h"
#include "field/ICameraService.h"
#include "flow/BattleContext.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/TransformUtil.h"
#include "foundation/gamestate/GameState.h"
#include "presentation/EffectPool.h"
#include "presentation/GameTimer.h"
#include "presentation/TimerManager.h"
#include "rendering/highlight/HighlightEffect.h"

#include "engine/animation/ConstraintSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

namespace {

// Turns a missing bundle or component into a named exception instead of a null dereference. The
// members of the component are left for the caller to check.
CharacterComponent& ComponentOf(const CharacterBase& character) {
    if (!character.Components || !character.Components->Component)
        throw engine::NullReferenceException("ActionState22_10: the character has no character component.");
    return *character.Components->Component;
}

engine::Vector3 PlayerUnitPosition() { return GlobalGameState::Battle()->GetPlayerUnit()->transform()->position(); }

}  // namespace

void ActionState22_10::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), KindASkillParts::Cost(owner, SkillGauge::CostA)));
    modules.push_back(std::make_unique<StateModule984>(KindASkillParts::Mover(owner)));
    modules.push_back(std::make_unique<SoundCueModule>(engine::Ref<CharacterBase>(&owner)));
}

void ActionState22_10::OnEnter() {
    KindASkillState::OnEnter();
    // Looked up on the first entry and kept for later ones.
    if (!prefabSource) prefabSource = Owner().GetComponent<PrefabList>();
}

void ActionState22_10::OnExit() {
    KindASkillState::OnExit();
    // Throw leaves heldObject set, so this covers an object that was already released as well as
    // one still in the hand.
    if (heldObject) engine::Object::Destroy(heldObject->gameObject());
}

void ActionState22_10::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // Stored before the finish check, so the info is current even in the call that ends the state.
    lastStateInfo = info;
    EndOnFinished(info);
}

// Spawns the object and binds it to the direct child of the character named BoneName; deeper
// descendants are not searched. The loop does not stop at a match, so with several children of
// that name the last one wins.
void ActionState22_10::TakeUp() {
    KindACharacter& owner = Owner();
    heldObject = prefabSource->Instantiate(PrefabIndex)->GetComponent<engine::ParentConstraint>();
    engine::ParentConstraint& constraint = *heldObject;
    HighlightEffect& highlight = *owner.Parameters().Highlight;
    const engine::Ref<engine::Transform> root = owner.transform();
    for (int i = 0; i < root->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = root->GetChild(i);
        if (child->name() != BoneName) continue;
        constraint.transform()->SetParent(highlight.transform(), false);
        const engine::ConstraintSource source(child, 1.0f);
        // Source 0 is replaced if the prefab already has one, so the object follows this bone and
        // is not blended between it and an older source.
        if (constraint.sourceCount() > 0) constraint.SetSource(0, source);
        else constraint.AddSource(source);
        constraint.transform()->set_localPosition(engine::Vector3::zero());
    }
    highlight.Refresh(true);
}

void ActionState22_10::OnUpdate() {
    // Throw removes the parent, so turning stops at the release even though heldObject is still
    // set.
    if (!heldObject || !heldObject->transform()->parent()) return;
    KindACharacter& owner = Owner();
    if (owner.CompareTag(CharacterBase::kPlayerSideTag)) return;
    const float px = PlayerUnitPosition().x;
    const float ox = owner.transform()->position().x;
    // Only x decides the facing: with the player at 5 and the owner at 2 the yaw is 90, the other
    // way round it is 270, and at equal x the rotation stays as it is.
    float yaw = 0.0f;
    if (px > ox) yaw = 90.0f;
    else if (ox > px) yaw = 270.0f;
    else return;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), true);
}

void ActionState22_10::OnRelayEvent1(const std::any& payload) {
    // The pointer form of any_cast gives null on a type mismatch rather than throwing, so a wrong
    // payload and an empty record end in the same exception. The payload must hold exactly a
    // shared_ptr to a non-const HitDefinition.
    const auto* definition = std::any_cast<std::shared_ptr<HitDefinition>>(&payload);
    if (!definition || !*definition) throw engine::NullReferenceException("ActionState22_10: a hit cue without its record.");
    Throw(*definition);
}

// Releases the object, gives it a body and a collider, and pushes it at the target. The landing is
// handled by the collider's callback and the clean-up by a timer, so neither needs another call
// from this state.
void ActionState22_10::Throw(const std::shared_ptr<HitDefinition>& definition) {
    KindACharacter& owner = Owner();
    *releaseTime = lastStateInfo.normalizedTime();
    engine::ParentConstraint& constraint = *heldObject;
    constraint.transform()->SetParent(nullptr, false);
    if (constraint.sourceCount() > 0) constraint.RemoveSource(0);
    const engine::Ref<engine::GameObject> thrown = constraint.gameObject();
    const engine::Ref<engine::Rigidbody> body = thrown->AddComponent<engine::Rigidbody>();
    const engine::Ref<AttackHitCollider> collider = thrown->AddComponent<AttackHitCollider>();
    collider->SetDestroyOnPlayerSide(true);
    collider->SetTagContactOnly(true);
    const engine::Ref<KindACharacter> self(&owner);
    // The earlier handler is kept and runs first. The lambda holds the definition and the release
    // time through shared pointers and does not capture the state; the release time is read only
    // on landing.
    collider->OnEnded = [previous = collider->OnEnded, self, definition, release = releaseTime](const engine::Vector3& p) {
        if (previous) previous(p);
        Impact(self, definition, *release, p);
    };

    const engine::Vector3 target = owner.CompareTag(CharacterBase::kPlayerSideTag)
                                       ? GameState::TargetHolder.Value()->transform()->position()
                                       : PlayerUnitPosition();
    // Normalised so that distance does not change the strength of the throw: an offset of (3, 0,
    // 4) has length 5 and becomes (0.6, 0, 0.8) before ThrowImpulse scales it. The direction is
    // taken from the character's position, not the object's.
    const engine::Vector3 direction = (target - owner.transform()->position()).normalized();
    body->AddForce(direction * ThrowImpulse, engine::ForceMode::Impulse);

    // The lifetime ends the object this throw released, whatever the state holds by then.
    const std::shared_ptr<GameTimer> timer = GlobalGameState::Timers()->CreateTimer();
    timer->Start(ThrownLifetime);
    timer->Completed += [thrown](GameTimer&, const std::any&) {
        // The object may have been destroyed before the time is up, hence the test.
        if (thrown) engine::Object::Destroy(thrown.get());
    };
}

// Takes everything it needs as arguments, because it runs from the collider's callback. It shakes
// the camera, shows the effect at p and sets up a separate hitbox object there with its own timer.
void ActionState22_10::Impact(const engine::Ref<KindACharacter>& owner, const std::shared_ptr<HitDefinition>& definition,
                              float releaseTime, const engine::Vector3& p) {
    const CharacterParams& params = KindASkillParts::Params(*owner);
    GlobalGameState::CameraService()->Shake(params.ImpactShakeFrames, 1.0f, 1.0f);
    EffectPool::Instance()->Spawn(ImpactEffectName, p, engine::Vector3::zero(), engine::Vector3::one(), {}, false);

    const engine::Ref<engine::GameObject> object = engine::GameObject::Create(ImpactHitboxName);
    object->set_layer(GameLayers::Hitbox());
    object->transform()->set_position(p);
    object->transform()->set_localScale(definition->VectorB);
    const engine::Ref<HitBox> box = object->AddComponent<HitBox>();
    const CharacterComponent& component = ComponentOf(*owner);
    if (!component.Strength) throw engine::NullReferenceException("ActionState22_10: the owner has no strength stat.");
    // Weapon kind, strength and level are read on landing, not at the release, so a change during
    // the flight counts.
    auto spec = std::make_shared<AttackSpec>(definition, component.Calculator->WeaponKindValue(), component.Strength->Value(),
                                             static_cast<float>(params.Level), engine::Ref<CharacterBase>(owner.get()),
                                             nullptr);
    box->Activate(std::move(spec), true, definition->Duration);
    box->SetShape(engine::Vector3::zero(), definition->VectorB, p);
    const std::shared_ptr<GameTimer> timer = GlobalGameState::Timers()->CreateTimer();
    // The later the release, the shorter the hitbox object lives: a Value4 of 0.9 and a release at
    // 0.4 leave 0.5.
    timer->Start(definition->Value4 - releaseTime);
    timer->Completed += [object](GameTimer&, const std::any&) {
        if (object) engine::Object::Destroy(object.get());
    };
}

}  // namespace orvane
