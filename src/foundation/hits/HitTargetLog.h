#pragma once

#include "foundation/hits/IHitListener.h"
#include "foundation/hits/IHitTarget.h"
#include "foundation/core/collections/ListenerList.h"

#include "engine/core/GameObject.h"
#include "engine/core/ListPool.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvane {

// The hit target of a character: accepts each hit id once per hit source (the attacker's object,
// or a detached hitbox's own) and tells its listeners, the character's current states, of each
// accepted hit. Sources are told apart by identity, also once destroyed.
class HitTargetLog : public engine::MonoBehaviour, public IHitTarget {
public:
    using IdList = engine::ListPool<int32_t>::Handle;

    // Adds the listener unless it is there already.
    void AddListener(IHitListener* listener) { listeners_.Add(listener); }
    void RemoveListener(IHitListener* listener) { listeners_.Remove(listener); }

    // Ignores a hit id the source has hit with before; otherwise records it, writes the source's
    // position into the attack's hit point, makes it the LastAttack of the log's character (on this
    // object or above it) and tells every listener, in order.
    void RecordHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& source);
    void OnHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& source) override {
        RecordHit(attack, source);
    }
    engine::Ref<engine::GameObject> TargetObject() override { return gameObject(); }

    // Forgets the source's hit ids: its entry goes and its list returns to the pool.
    void Clear(const engine::Ref<engine::GameObject>& source);
    // End of life: no listeners, every list back to the pool.
    void Release();

    const std::vector<IHitListener*>& Listeners() const { return listeners_.Items(); }
    // The hit ids accepted from the source, or null when it has none recorded.
    const std::vector<int32_t>* HitIdsOf(const engine::Ref<engine::GameObject>& source) const;
    std::size_t SourceCount() const { return hitIdsBySource_.size(); }

protected:
    void OnDestroy() override { Release(); }

private:
    struct SameSource {
        bool operator()(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) const {
            return a.liveness() == b.liveness();
        }
    };

    ListenerList<IHitListener> listeners_;
    std::unordered_map<engine::Ref<engine::GameObject>, IdList, std::hash<engine::Ref<engine::GameObject>>, SameSource>
        hitIdsBySource_;
};

}  // namespace orvane
