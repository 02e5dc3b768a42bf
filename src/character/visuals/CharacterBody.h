#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Marks a character's body object: the object whose layer the special moves switch while they run.
// The character finds it among its own object and children.
class CharacterBody : public engine::MonoBehaviour {};

}  // namespace orvane
