/*
 * Turns trigger entries into hits from one fixed attack. OnTriggerEnter filters the collider,
 * looks for a hit target on its parent object, and either hits at once (mesh collider) or adds the
 * target to Pending. The per-frame update drains that queue through FlushPending, so entering and
 * being hit are separate steps for those targets.
 */
#include "field/stage/HitAreaTrigger.h"

#include "character/hits/HitBox.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"

namespace orvane {

// An Attacker that is null or no CharacterBase makes the cast yield null, so the attack is built
// with an empty character reference.
std::shared_ptr<AttackSpec> HitAreaTrigger::MakeAttack() const {
    engine::Ref<CharacterBase> character(dynamic_cast<CharacterBase*>(Attacker.get()));
    return AttackSpec::FromValues(0, 0, 0.0f, 2, 0, character);
}

void HitAreaTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !HitBox::IsBodyCollider(*other)) return;
    const engine::Ref<engine::Transform> holder = other->transform()->parent();
    if (!holder) return;
    const engine::Ref<IHitTarget> target = holder->GetComponent<IHitTarget>();
    if (!target) return;
    if (dynamic_cast<engine::MeshCollider*>(other) != nullptr) {
        target->OnHit(MakeAttack(), gameObject());
        return;
    }
    // Duplicates are kept: a target entering through two body colliders before the flush is queued
    // twice and hit twice.
    Pending.push_back(target);
}

void HitAreaTrigger::FlushPending() {
    if (Pending.empty()) return;
    // Taken out first: a hit that throws cannot leave the queue to fail again every frame.
    std::vector<engine::Ref<IHitTarget>> pending;
    // Working on a local list also keeps the loop valid if a hit adds to Pending; such an entry
    // waits for the next flush.
    pending.swap(Pending);
    const engine::Ref<engine::GameObject> source = Attacker ? Attacker->gameObject() : engine::Ref<engine::GameObject>();
    for (const engine::Ref<IHitTarget>& target : pending) {
        if (!target) continue;
        target->OnHit(MakeAttack(), source);
        // Clearing follows the hit and uses the same source, so it also covers whatever OnHit
        // logged for that source.
        if (auto* log = dynamic_cast<HitTargetLog*>(target.get())) log->Clear(source);
    }
}

void HitAreaTrigger::RegisterMessages(engine::MessageTable<HitAreaTrigger>& m) {
    m.Add("DisableArea", &HitAreaTrigger::DisableArea);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitAreaTrigger, HitAreaTrigger)
