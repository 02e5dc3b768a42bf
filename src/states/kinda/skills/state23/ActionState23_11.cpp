/*
 * Throws a boomerang: a hitbox parented to a pooled carrier effect, which a two-loop yoyo tween
 * moves out along world X and back. Each flight keeps its data in a shared Boomerang record that
 * the tween callbacks use instead of the state's members, so a second throw can replace
 * hitboxObject while the first flight goes on. Freeze stops the animator; both the end of a flight
 * and the exit undo that through Restore.
 */
#include "states/kinda/skills/state23/ActionState23_11.h"

#include "character/utilities/CharacterUtil.h"
#include "character/visuals/CharacterVisuals.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/effects/EffectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tween/ShortcutsTransform.h"
#include "tween/Tween.h"

namespace orvane {

void ActionState23_11::Restore(KindACharacter& owner) {
    owner.Parameters().Visuals->SetVariantPartActive(1, true);
    KindASkillParts::Animation(owner)->TargetAnimator->set_enabled(true);
}

void ActionState23_11::OnExit() {
    KindAShotState::OnExit();
    // Leaving before the boomerang is back would otherwise keep the weapon hidden and the animator
    // disabled.
    Restore(Owner());
    EffectPool::Instance()->DeactivateByName(CarrierName);
    if (hitboxObject) engine::Object::Destroy(hitboxObject.get());
}

void ActionState23_11::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!hitboxObject) KindASkillActs::FaceOnX(Owner(), KindASkillActs::PlayerUnitPosition().x);
    EndOnFinished(info);
}

void ActionState23_11::Freeze() { KindASkillParts::Animation(Owner())->TargetAnimator->set_enabled(false); }

void ActionState23_11::Throw(const std::shared_ptr<HitDefinition>& cue) {
    KindACharacter& owner = Owner();
    // A boomerang still out flies on (on its own carrier); its return removes only its own hitbox.
    const engine::Ref<AttackHitCollider> collider = KindASkillActs::MakeHitbox(HitboxName, owner, cue);
    hitboxObject = collider->gameObject();
    engine::Transform& hitbox = *hitboxObject->transform();
    const engine::Transform& self = *owner.transform();
    const float yaw = self.eulerAngles().y;
    hitbox.set_localScale(cue->VectorB);
    hitbox.set_eulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
    const engine::Vector3 o = cue->VectorA;
    const engine::Vector3 p = self.position();
    const float side = CharacterUtil::IsFacingPositiveX(yaw) ? 1.0f : -1.0f;
    // The cue's z offset runs along world X and flips with the facing; its x offset runs along
    // world Z unflipped. With the owner at (2, 0, 0) and an offset of (0.5, 1, 3), the hitbox
    // starts at (5, 1, 0.5) facing +X, else at (-1, 1, 0.5).
    hitbox.set_position(engine::Vector3(p.x + side * o.z, p.y + o.y, p.z + o.x));
    owner.Parameters().Visuals->SetVariantPartActive(1, false);

    auto boomerang = std::make_shared<Boomerang>();
    boomerang->Collider = collider;
    boomerang->Owner = engine::Ref<KindACharacter>(&owner);
    boomerang->Carrier = EffectPool::Instance()->Spawn(CarrierName, hitbox.position(), engine::Vector3(0.0f, yaw + 90.0f, 0.0f),
                                                       engine::Vector3::one(), {}, false);
    engine::Transform& carrier = *boomerang->Carrier->transform();
    hitbox.SetParent(&carrier, true);
    // The tween takes an absolute world X: from carrier x 4 with forward.x -1, the far point is
    // -10 + 4 = -6.
    const float farX = self.forward().x * Reach + carrier.position().x;
    const std::weak_ptr<Boomerang> weak = boomerang;
    const tween::TweenPtr flight = tween::DOMoveX(&carrier, farX, LegSeconds, false);
    // The strong capture keeps the record alive with the tween after Throw returns; the record
    // holds the tween weakly, so the two form no cycle.
    flight->OnUpdate([boomerang] {
        const auto flying = boomerang->Tween.lock();
        // Elapsed counts both loops, so it reaches LegSeconds at the far point, and Turned limits
        // the turn to one time.
        if (!flying || boomerang->Turned || flying->Elapsed(true) < LegSeconds) return;
        if (boomerang->Carrier) {
            engine::Transform& t = *boomerang->Carrier->transform();
            t.set_eulerAngles(engine::Vector3(0.0f, t.eulerAngles().y + 180.0f, 0.0f));
        }
        if (boomerang->Collider) boomerang->Collider->ClearTouchedLogs();
        boomerang->Turned = true;
    });
    flight->SetLoops(2, tween::LoopType::Yoyo);
    flight->OnComplete([weak] {
        const std::shared_ptr<Boomerang> back = weak.lock();
        if (!back) return;
        if (back->Owner) Restore(*back->Owner);
        // Only this boomerang's carrier and hitbox: a later throw's are still out.
        if (back->Carrier) back->Carrier->Deactivate();
        if (back->Collider) engine::Object::Destroy(back->Collider->gameObjectPtr());
    });
    boomerang->Tween = flight;
}

}  // namespace orvane
