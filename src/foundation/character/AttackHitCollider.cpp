/*
 * Carries one attack through trigger contacts in two stages: OnTriggerContact filters a contact
 * and queues its target in PendingTargets, then ProcessPending checks the characters behind the
 * targets and hits them through ApplyHit. Mesh colliders skip the queue and are hit at once. The
 * logs of targets hit from the queue collect in TouchedLogs, which both the timer set by Activate
 * and End clear.
 */
#include "foundation/character/AttackHitCollider.h"

#include "foundation/hits/HitSideFilter.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "rx/ObservableSources.h"

namespace orvane {

void AttackHitCollider::Activate(std::shared_ptr<AttackSpec> attack) {
    Attack = std::move(attack);
    const float duration = Attack ? Attack->DefinitionFloat4() : 0.0f;
    if (duration > 0.0f) {
        engine::Ref<AttackHitCollider> self(this);
        // The timer may fire after the collider is gone, so the callback tests its Ref before
        // using it.
        auto clear = [self](int64_t) {
            if (self) self->ClearTouchedLogs();
        };
        Lifetime = rx::TimerSeconds(duration).Subscribe(clear);
        Lifetime.AddTo(gameObjectPtr());
    }
}

void AttackHitCollider::OnTriggerContact(engine::Collider* other) {
    if (!other) return;
    if (DestroyOnHit && other->CompareTag(kContactTag)) engine::Object::Destroy(gameObjectPtr());
    if (DestroyOnPlayerSide && other->CompareTag(CharacterBase::kPlayerSideTag)) engine::Object::Destroy(gameObjectPtr());
    if (other->CompareTag(kContactTag) && OnTagContact) OnTagContact(transform()->position(), Attack);
    if (TagContactOnly) return;
    // The target is looked up on the parent of the touched collider, so a collider without a
    // parent hits nothing.
    engine::Ref<engine::Transform> parent = other->transform()->parent();
    if (!parent) return;
    engine::Ref<IHitTarget> target = parent->GetComponent<IHitTarget>();
    if (!target || !Attack) return;
    if (Attack->Attacker && other->gameObjectPtr() == Attack->Attacker->gameObjectPtr()) return;
    if (dynamic_cast<engine::MeshCollider*>(other) != nullptr) {
        target->OnHit(Attack, gameObject());
        return;
    }
    PendingTargets.push_back(target);
}

void AttackHitCollider::ApplyHit(const engine::Ref<IHitTarget>& target) {
    target->OnHit(Attack, gameObject());
    // Null for a target that keeps no log; ClearTouchedLogs skips such entries.
    engine::Ref<HitTargetLog> log(dynamic_cast<HitTargetLog*>(target.get()));
    if (DestroyOnHit) {
        if (log) log->Clear(gameObject());
        engine::Object::Destroy(gameObjectPtr());
    }
    TouchedLogs.push_back(log);
}

void AttackHitCollider::ProcessPending() {
    if (PendingTargets.empty()) return;
    std::vector<engine::Ref<IHitTarget>> pending;
    // The swap empties the queue first, so a contact queued during the hits waits for the next
    // pass instead of changing the list being walked.
    pending.swap(PendingTargets);
    for (const auto& target : pending) {
        if (!target) continue;
        engine::Ref<engine::GameObject> object = target->TargetObject();
        if (!object) continue;
        engine::Ref<CharacterBase> character = object->GetComponent<CharacterBase>();
        if (!character) continue;
        // Null without an attack or an attacker; the side check below is then skipped.
        const CharacterBase* attacker = Attack ? Attack->Attacker.get() : nullptr;
        if (Attack && attacker == character.get()) continue;
        if (attacker && HitSideFilter::Spares(*attacker, *character)) continue;
        ApplyHit(target);
    }
}

void AttackHitCollider::ClearTouchedLogs() {
    for (const auto& log : TouchedLogs)
        if (log) log->Clear(gameObject());
}

void AttackHitCollider::End() {
    if (OnEnded) OnEnded(transform()->position());
    if (!Lifetime.IsDisposed()) Lifetime.Dispose();
    ClearTouchedLogs();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AttackHitCollider, AttackHitCollider)
