#pragma once

#include "character/AttackSpec.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>

namespace orvane {

// An object a hitbox can hit.
class IHitTarget {
public:
    virtual ~IHitTarget() = default;

    virtual void ReceiveHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& hitter) = 0;
    // The component that stands for the target.
    virtual engine::Ref<engine::Component> HitComponent() = 0;
};

}  // namespace orvane
