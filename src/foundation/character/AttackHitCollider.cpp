#include "foundation/character/AttackHitCollider.h"

#include "character/CharacterComponentBundle.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "rx/ObservableSources.h"

namespace orvane {

namespace {

const CharacterParameterCalculator* CalculatorOf(const CharacterBase& character) {
    if (!character.Components || !character.Components->Component) return nullptr;
    return character.Components->Component->Calculator.get();
}

}  // namespace

void AttackHitCollider::Activate(std::shared_ptr<AttackSpec> attack) {
    Attack = std::move(attack);
    const float duration = Attack ? Attack->Duration() : 0.0f;
    if (duration > 0.0f) {
        engine::Ref<AttackHitCollider> self(this);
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
    engine::Ref<engine::Transform> parent = other->transform()->parent();
    if (!parent) return;
    engine::Ref<IHitTarget> target = parent->GetComponent<IHitTarget>();
    if (!target || !Attack) return;
    if (Attack->Attacker && other->gameObjectPtr() == Attack->Attacker->gameObjectPtr()) return;
    if (dynamic_cast<engine::MeshCollider*>(other) != nullptr) {
        target->ReceiveHit(Attack, gameObject());
        return;
    }
    PendingTargets.push_back(target);
}

bool AttackHitCollider::FriendlyFire(const CharacterBase& attacker, const CharacterBase& target) const {
    if (!attacker.StanceMode()) return false;
    const bool attackerPlayerSide = attacker.CompareTag(CharacterBase::kPlayerSideTag);
    const bool targetPlayerSide = target.CompareTag(CharacterBase::kPlayerSideTag);
    // Party members are spared by the player side and by allies.
    if ((attackerPlayerSide || attacker.IsAlly()) && target.IsAlly()) return true;
    // Enemies spare enemies of their own body group.
    if (!attackerPlayerSide && !targetPlayerSide) {
        const CharacterParameterCalculator* mine = CalculatorOf(attacker);
        const CharacterParameterCalculator* theirs = CalculatorOf(target);
        if (mine && theirs && theirs->BodyTagsMatch(*mine)) return true;
    }
    // Allies never hit the player side, player-side allies included.
    return targetPlayerSide && attacker.IsAlly();
}

void AttackHitCollider::ApplyHit(const engine::Ref<IHitTarget>& target) {
    target->ReceiveHit(Attack, gameObject());
    engine::Ref<HitTargetLog> log(dynamic_cast<HitTargetLog*>(target.get()));
    if (DestroyOnHit) {
        if (log) log->Clear(gameObjectPtr());
        engine::Object::Destroy(gameObjectPtr());
    }
    TouchedLogs.push_back(log);
}

void AttackHitCollider::ProcessPending() {
    if (PendingTargets.empty()) return;
    std::vector<engine::Ref<IHitTarget>> pending;
    pending.swap(PendingTargets);
    for (const auto& target : pending) {
        if (!target) continue;
        engine::Ref<engine::Component> component = target->HitComponent();
        if (!component) continue;
        engine::Ref<CharacterBase> character = component->GetComponent<CharacterBase>();
        if (!character) continue;
        const CharacterBase* attacker = Attack ? Attack->Attacker.get() : nullptr;
        if (Attack && attacker == character.get()) continue;
        if (attacker && FriendlyFire(*attacker, *character)) continue;
        ApplyHit(target);
    }
}

void AttackHitCollider::ClearTouchedLogs() {
    for (const auto& log : TouchedLogs)
        if (log) log->Clear(gameObjectPtr());
}

void AttackHitCollider::End() {
    if (OnEnded) OnEnded(transform()->position());
    if (!Lifetime.IsDisposed()) Lifetime.Dispose();
    ClearTouchedLogs();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AttackHitCollider, AttackHitCollider)
