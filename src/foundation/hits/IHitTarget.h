#pragma once

#include "foundation/hits/AttackSpec.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>

namespace orvane {

// Anything a hitbox can hit.
class IHitTarget {
public:
    virtual ~IHitTarget() = default;

    // Receives a hit; source is the object repeats are judged by (the attacker's, or a detached
    // hitbox's own).
    virtual void OnHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& source) = 0;
    // The target's game object.
    virtual engine::Ref<engine::GameObject> TargetObject() = 0;
};

}  // namespace orvane
