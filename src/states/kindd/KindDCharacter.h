#pragma once

#include "foundation/character/CharacterBase.h"

#include "engine/core/Ref.h"

namespace orvane {

// The character class of kind D: the player's soul, which drives a body character; the soul's
// status is pushed into the driven body's status.
class KindDCharacter : public CharacterBase {
public:
    // The body the soul drives; empty while it drives none.
    engine::Ref<CharacterBase> DrivenBody;
};

}  // namespace orvane
