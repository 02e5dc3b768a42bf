/*
 * Splits a hit into contact and delivery: trigger callbacks queue targets, and the per-frame
 * update hands them the attack. Contacts count only once Activate has stored an attack and while
 * the box is armed. The logs reached on the way are kept in a shared list, which the re-hit timer
 * and destruction walk to make them forget this box.
 */
#include "character/hits/HitBox.h"

#include "foundation/hits/HitSideFilter.h"
#include "gameplay/GameLayers.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "rx/ObservableSources.h"

#include <algorithm>

namespace orvane {

void HitBox::Awake() {
    Collider = gameObject()->AddComponent<engine::BoxCollider>();
    Collider->set_isTrigger(true);
}

void HitBox::Activate(std::shared_ptr<AttackSpec> spec, bool hitboxIsSource, float rehitDelay) {
    Spec = std::move(spec);
    HitboxIsSource = hitboxIsSource;
    // Without a positive delay nothing below runs, so a re-hit timer started by an earlier call is
    // left as it is.
    if (!(rehitDelay > 0.0f)) return;
    RehitTimer.Dispose();
    engine::Ref<HitBox> self(this);
    RehitTimer = rx::TimerSeconds(rehitDelay).Subscribe([self](int64_t) {
        if (self) self->ClearTouchedLogs();
    });
    RehitTimer.AddTo(this);
}

void HitBox::DisarmAfter(float seconds) {
    if (!(seconds > 0.0f)) return;
    DisarmTimer.Dispose();
    engine::Ref<HitBox> self(this);
    DisarmTimer = rx::TimerSeconds(seconds).Subscribe([self](int64_t) {
        if (!self) return;
        // Targets queued but not yet delivered are dropped too, so a contact from just before the
        // deadline may never become a hit.
        self->armed_ = false;
        self->PendingTargets.clear();
    });
    DisarmTimer.AddTo(this);
}

void HitBox::SetShape(const engine::Vector3& rotationDegrees, const engine::Vector3& size,
                      const engine::Vector3& localPosition) {
    transform()->set_localEulerAngles(rotationDegrees);
    if (Collider) Collider->set_size(size);
    transform()->set_localPosition(localPosition);
}

void HitBox::DestroySelf() {
    if (engine::GameObject* object = gameObjectPtr()) engine::Object::Destroy(object);
}

void HitBox::DestroyAfter(float seconds) {
    if (engine::GameObject* object = gameObjectPtr()) engine::Object::Destroy(object, seconds);
}

void HitBox::ClearTouchedLogs() {
    const engine::Ref<engine::GameObject> own = gameObject();
    // The list itself is kept, so a log stays listed and can be cleared again on destruction.
    for (const auto& log : *TouchedLogs)
        if (log) log->Clear(own);
}

void HitBox::OnDestroy() {
    RehitTimer.Dispose();
    DisarmTimer.Dispose();
    ClearTouchedLogs();
}

engine::Ref<engine::GameObject> HitBox::Source() const {
    // With the attacker as source, its boxes all deliver under one object; with the box as source,
    // each box counts separately, and ClearTouchedLogs clears by that same object.
    return HitboxIsSource ? gameObject() : Spec->Attacker->gameObject();
}

bool HitBox::IsBodyCollider(const engine::Collider& collider) {
    if (!collider.isTrigger()) return true;
    const engine::GameObject* object = collider.gameObjectPtr();
    return object && object->layer() == GameLayers::Hitbox();
}

void HitBox::OnContact(engine::Collider* other) {
    if (!armed_ || !Spec || !other || !IsBodyCollider(*other)) return;
    if (Spec->Attacker && other->gameObjectPtr() == Spec->Attacker->gameObjectPtr()) return;
    // The target is looked up on the collider's direct parent only; a collider without a parent is
    // ignored.
    engine::Ref<engine::Transform> parent = other->transform()->parent();
    if (!parent) return;
    engine::Ref<IHitTarget> target = parent->GetComponent<IHitTarget>();
    if (!target) return;
    // A mesh collider's target is hit within the contact itself, bypassing the queue, the side
    // filter and NoDelivery, and its log is not listed.
    if (dynamic_cast<engine::MeshCollider*>(other) != nullptr) {
        target->OnHit(Spec, Source());
        return;
    }
    // Not deduplicated: an enter and a stay before the next update queue the target twice, and
    // each entry is delivered.
    PendingTargets.push_back(target);
}

void HitBox::ProcessPending() {
    if (!armed_) PendingTargets.clear();
    if (PendingTargets.empty()) return;
    std::vector<engine::Ref<IHitTarget>> pending;
    // Swapping first keeps the loop valid if a delivery causes new contacts; those wait for the
    // next update.
    pending.swap(PendingTargets);
    for (const auto& target : pending)
        if (target) ProcessTarget(target);
}

void HitBox::ProcessTarget(const engine::Ref<IHitTarget>& target) {
    const CharacterBase* attacker = Spec ? Spec->Attacker.get() : nullptr;
    if (attacker && attacker->StanceMode()) {
        engine::Ref<engine::GameObject> object = target->TargetObject();
        engine::Ref<CharacterBase> hit = object ? object->GetComponent<CharacterBase>() : engine::Ref<CharacterBase>();
        // A spared target gets no attack and its log is not remembered; the filter applies only
        // while the attacker's StanceMode holds.
        if (hit && HitSideFilter::Spares(*attacker, *hit)) return;
    }
    if (!NoDelivery) target->OnHit(Spec, Source());
    engine::Ref<HitTargetLog> log = target.As<HitTargetLog>();
    if (log && std::find(TouchedLogs->begin(), TouchedLogs->end(), log) == TouchedLogs->end())
        TouchedLogs->push_back(log);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitBox, HitBox)
