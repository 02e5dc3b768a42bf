#pragma once

#include "foundation/state/PersistentEventCharacterList.h"

namespace orvane {

// The field's name for the persistent event characters; the list itself lives with the game state.
class PersistentEventCharacterRegistry : public PersistentEventCharacterList {};

}  // namespace orvane
