#pragma once

#include "rendering/highlight/HighlightEvent.h"

namespace engine {
class GameObject;
}

namespace orvane {

// Asked before an object is selected or unselected, with that object; the last handler's false
// cancels the change.
using HighlightVetoHandler = HighlightEvent<bool, engine::GameObject*>;

}  // namespace orvane
