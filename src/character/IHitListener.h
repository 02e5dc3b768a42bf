#pragma once

#include "character/AttackSpec.h"

#include <memory>

namespace orvane {

// Told of each hit a character's HitTargetLog accepts (the character's current action state).
class IHitListener {
public:
    virtual ~IHitListener() = default;

    virtual void OnHit(const std::shared_ptr<AttackSpec>& attack) = 0;
};

}  // namespace orvane
