/*
 * Takes a prefab into the hand, throws it as a physics body and turns its ground contact into a
 * hit area. TakeInHand must come before Throw, which detaches the held projectile and moves on to
 * the contact callback. That callback works from a shared ThrowRecord instead of the state's
 * members, so each throw lands with its own data even after projectile has been replaced. A second
 * record, ImpactRecord, ties the area's lifetime to the impact effect.
 */
#include "states/kinda/skills/state24/ActionState24_02.h"

#include "foundation/hits/AttackSpec.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/scene/PrefabList.h"

#include "rx/ObservableSources.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

namespace {

// One throw: its projectile and the z shift of its impact point. Only the first ground touch lands.
struct ThrowRecord {
    engine::Ref<KindACharacter> owner;
    engine::Ref<engine::GameObject> projectile;
    float impactZOffset = 0.0f;
    bool landed = false;
};

// One impact: its effect, its area and the per-frame check that removes the area.
struct ImpactRecord {
    engine::Ref<PooledEffect> impactEffect;
    engine::Ref<engine::GameObject> impactArea;
    rx::Disposable watch;
};

}  // namespace

void ActionState24_02::TakeInHand() {
    KindACharacter& owner = Owner();
    const engine::Ref<engine::GameObject> taken = owner.GetComponent<PrefabList>()->Instantiate(PrefabIndex);
    // The hand holds one projectile: one taken before it was thrown goes.
    if (inHand && projectile) engine::Object::Destroy(projectile.get());
    projectile = taken;
    // After a throw, projectile still refers to the flying object, so this flag tells held from
    // thrown; without it the next take would destroy a projectile in flight.
    inHand = true;
    const engine::Ref<engine::Transform> root = owner.transform();
    for (int i = 0; i < root->childCount(); ++i) {
        const engine::Ref<engine::Transform> bone = root->GetChild(i);
        if (bone->name() != BoneName) continue;
        // Keeping the world pose preserves rotation and scale; the next line then moves just the
        // position onto the bone.
        projectile->transform()->SetParent(bone, true);
        projectile->transform()->set_localPosition(engine::Vector3::zero());
        return;
    }
}

void ActionState24_02::Throw(const std::shared_ptr<HitDefinition>& definition) {
    KindACharacter& owner = Owner();
    auto record = std::make_shared<ThrowRecord>();
    record->owner = engine::Ref<KindACharacter>(&owner);
    record->projectile = projectile;
    const engine::Ref<engine::Transform> transform = projectile->transform();
    // Detached with its world pose kept, so the flight starts where the hand held it.
    transform->SetParent(nullptr, true);
    inHand = false;
    thrown.push_back(projectile);

    engine::Ref<engine::Rigidbody> body = projectile->GetComponent<engine::Rigidbody>();
    if (!body) body = projectile->AddComponent<engine::Rigidbody>();
    const float yaw = owner.GetCachedComponent()->rotation().eulerAngles().y;
    engine::Vector3 direction = transform->right();
    // Stored at throw time, because the owner may have turned by the time the projectile lands.
    if (CharacterUtil::IsFacingPositiveX(yaw)) record->impactZOffset = -1.0f;
    else direction = -direction;
    // For a unit right vector the factor is 2 * (3 * 1) = 6, the value of ThrowSpeed.
    body->set_velocity(direction.normalized() * (2.0f * (3.0f * direction).magnitude()));

    const engine::Ref<AttackHitCollider> collider = projectile->AddComponent<AttackHitCollider>();
    collider->SetTagContactOnly(true);
    collider->OnTagContact = [record](const engine::Vector3& contact, const std::shared_ptr<AttackSpec>& attack) {
        // Further contacts may be reported for the same projectile; without this check each would
        // leave another area and effect.
        if (record->landed) return;
        record->landed = true;
        if (record->projectile) engine::Object::Destroy(record->projectile.get());
        engine::Vector3 p = contact;
        p.z += record->impactZOffset;
        KindACharacter& thrower = *record->owner;
        auto impact = std::make_shared<ImpactRecord>();
        impact->impactArea = KindASkillActs::ImpactArea(ImpactAreaName, thrower, attack ? attack->Definition : nullptr, p);
        impact->impactEffect = EffectPool::Instance()->Spawn(ImpactEffectName, p, engine::Vector3::zero(),
                                                             engine::Vector3::one(), {}, false);
        // The subscription holds the record that holds the subscription, so Dispose also breaks
        // that cycle. A missing effect counts as finished, and the area goes at the next update.
        impact->watch = rx::EveryUpdate().Subscribe([impact](const int64_t&) {
            if (impact->impactEffect && impact->impactEffect->IsPlaying()) return;
            if (impact->impactArea) engine::Object::Destroy(impact->impactArea.get());
            impact->watch.Dispose();
        });
        // Bound to the thrower's object, not the state, so the check goes on after the state
        // exits.
        impact->watch.AddTo(thrower.gameObject().get());
    };
    // Armed last, once the contact callback is in place.
    collider->Activate(KindASkillActs::OwnerAttack(owner, definition));
}

engine::Ref<engine::GameObject> ActionState24_02::CreateImpactArea(const std::shared_ptr<HitDefinition>& definition,
                                                                   const engine::Vector3& q) const {
    return KindASkillActs::ImpactArea(ImpactAreaName, Owner(), definition, q);
}

void ActionState24_02::OnExit() {
    KindAShotState::OnExit();
    if (projectile) engine::Object::Destroy(projectile.get());
    for (const auto& flying : thrown)
        if (flying) engine::Object::Destroy(flying.get());
    thrown.clear();
    inHand = false;
}

}  // namespace orvane
