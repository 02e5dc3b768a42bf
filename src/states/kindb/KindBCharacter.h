#pragma once

#include "foundation/character/CharacterBase.h"

namespace orvane {

// The character class of kind B.
class KindBCharacter : public CharacterBase {};

}  // namespace orvane
