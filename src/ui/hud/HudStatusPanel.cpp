/*
 * Registers a behaviour that has no state or logic of its own.
 */
#include "ui/hud/HudStatusPanel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudStatusPanel, HudStatusPanel)
