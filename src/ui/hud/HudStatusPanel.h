#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// The HUD's status panel: the popup queue shows and hides its object together with its own panels.
class HudStatusPanel : public engine::MonoBehaviour {};

}  // namespace orvane
