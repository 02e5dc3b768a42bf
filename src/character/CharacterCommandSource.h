#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// A source of character commands (player input, a behaviour tree, a script): the driver a
// character's command forwarder obeys.
class CharacterCommandSource : public engine::MonoBehaviour {};

}  // namespace orvane
