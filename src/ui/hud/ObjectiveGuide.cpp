/*
 * Registers the behaviour type with the engine under its unqualified name.
 */
#include "ui/hud/ObjectiveGuide.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ObjectiveGuide, ObjectiveGuide)
