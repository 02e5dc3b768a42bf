#pragma once

#include "character/commands/CharacterCommandSource.h"

namespace orvane {

// The standard command source of a player-side character, with no behaviour of its own: its
// forwarder takes it from its object when it has no driver, so that other code can publish into it.
class DriverComponentB : public CharacterCommandSource {};

}  // namespace orvane
