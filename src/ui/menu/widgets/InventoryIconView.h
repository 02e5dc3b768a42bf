#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// The view of one inventory entry in an icon strip: the component by which the strip keeps its
// views and a pointer event finds its view.
class InventoryIconView : public engine::MonoBehaviour {};

}  // namespace orvane
