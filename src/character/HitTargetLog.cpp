/*
 * Accepts one hit per attacker object until Clear forgets that attacker. ReceiveHit checks and
 * extends the log, then passes the attack to OnHit and the listeners. The logged pointers serve
 * only as keys to compare.
 */
#include "character/HitTargetLog.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void HitTargetLog::ReceiveHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& hitter) {
    const engine::GameObject* key = hitter.get();
    if (HasHit(key)) return;
    // Logged before any callback runs, so the same hitter striking again from inside OnHit or a
    // listener is turned away.
    hitters_.push_back(key);
    if (OnHit) OnHit(attack);
    if (listeners_.empty()) return;
    // A listener may leave the list (its state exits) while it is told.
    const std::vector<IHitListener*> snapshot = listeners_;
    // If A and B are listed and A removes B during its call, the lookup fails for B and it is
    // skipped.
    for (IHitListener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) listener->OnHit(attack);
}

void HitTargetLog::AddListener(IHitListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void HitTargetLog::RemoveListener(IHitListener* listener) { std::erase(listeners_, listener); }

engine::Ref<engine::Component> HitTargetLog::HitComponent() { return engine::Ref<engine::Component>(this); }

void HitTargetLog::Clear(const engine::GameObject* attacker) { std::erase(hitters_, attacker); }

bool HitTargetLog::HasHit(const engine::GameObject* attacker) const {
    return std::find(hitters_.begin(), hitters_.end(), attacker) != hitters_.end();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitTargetLog, HitTargetLog)
