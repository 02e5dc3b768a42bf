#pragma once

#include "foundation/hits/AttackSpec.h"

#include <memory>

namespace orvane {

// Told by a character's hit-target log of each hit it accepts (the character's current state).
class IHitListener {
public:
    virtual ~IHitListener() = default;

    virtual void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) = 0;
};

}  // namespace orvane
