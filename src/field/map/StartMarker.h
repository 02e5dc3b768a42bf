#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Marks the depth at which a character that fell out of a field scene is put back.
class StartMarker : public engine::MonoBehaviour {};

}  // namespace orvane
