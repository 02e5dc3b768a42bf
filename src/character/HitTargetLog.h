#pragma once

#include "character/IHitListener.h"
#include "character/IHitTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// A target's log of the attacker objects that already hit it: each hits once until it is cleared.
class HitTargetLog : public engine::MonoBehaviour, public IHitTarget {
public:
    using HitHandler = std::function<void(const std::shared_ptr<AttackSpec>&)>;

    // Passes the attack on to the handler and then to every listener, in list order, unless the
    // hitting object is in the log; logs it.
    void ReceiveHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& hitter) override;
    engine::Ref<engine::Component> HitComponent() override;

    // Forgets the hits of one attacker object, so it can hit again.
    void Clear(const engine::GameObject* attacker);
    bool HasHit(const engine::GameObject* attacker) const;

    // Where accepted hits go (the framework's listeners).
    HitHandler OnHit;

    // Listeners (the character's current action state) of accepted hits: added unless present.
    void AddListener(IHitListener* listener);
    void RemoveListener(IHitListener* listener);
    const std::vector<IHitListener*>& Listeners() const { return listeners_; }

private:
    std::vector<const engine::GameObject*> hitters_;
    std::vector<IHitListener*> listeners_;
};

}  // namespace orvane
