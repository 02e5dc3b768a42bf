/*
 * Registers the target-tracking behaviour with the engine under its unqualified name.
 */
#include "ui/hud/HudTargetPart.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudTargetPart, HudTargetPart)
