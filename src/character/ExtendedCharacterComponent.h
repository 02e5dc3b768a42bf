#pragma once

#include "foundation/character/CharacterComponent.h"
#include "foundation/character/TimedEffectRegistry.h"

#include "engine/core/Ref.h"

namespace orvane {

// The character component of characters with timed effects (the player's).
class ExtendedCharacterComponent : public CharacterComponent {
public:
    engine::Ref<TimedEffectRegistry> TimedEffects;
};

}  // namespace orvane
