/*
 * Forwards received attacks to the Hit event, and on waking prepares the collider, which stays
 * disabled until code enables it.
 */
#include "character/presentation/HitRelay.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void HitRelay::OnHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& /*source*/) {
    if (!Hit.empty()) Hit(attack);
}

void HitRelay::Awake() {
    // A collider assigned beforehand takes precedence over the object's own.
    if (!HitCollider) HitCollider = GetComponent<engine::Collider>();
    if (!HitCollider) return;
    HitCollider->set_isTrigger(false);
    HitCollider->set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitRelay, HitRelay)
