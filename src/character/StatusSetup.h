#pragma once

#include "character/EffectKindSet.h"
#include "foundation/character/CharacterComponent.h"

#include <memory>

namespace orvane {

// The status component of a body character: its stats (life, stamina, strength, trunk, from the
// character component) and its passive-skill set. The master-data set-up that fills them joins
// with the body set-up code; until then whoever places the body sets the values.
class StatusSetup : public CharacterComponent {
public:
    // The float resource the action states charge: the stamina.
    const std::shared_ptr<IFloatRange>& Resource() const { return Stamina; }
    std::shared_ptr<EffectKindSet> PassiveEffects = std::make_shared<EffectKindSet>();
};

}  // namespace orvane
