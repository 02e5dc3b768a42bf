#pragma once

#include "foundation/character/CharacterBase.h"

namespace orvane {

// The character class of kind C.
class KindCCharacter : public CharacterBase {};

}  // namespace orvane
