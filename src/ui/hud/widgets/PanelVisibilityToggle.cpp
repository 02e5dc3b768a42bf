/*
 * Registers the toggle under its unqualified name; its methods are inline.
 */
#include "ui/hud/widgets/PanelVisibilityToggle.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PanelVisibilityToggle, PanelVisibilityToggle)
