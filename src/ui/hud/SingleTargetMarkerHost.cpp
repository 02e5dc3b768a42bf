/*
 * Registers the behaviour type with the engine under its unqualified name.
 */
#include "ui/hud/SingleTargetMarkerHost.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SingleTargetMarkerHost, SingleTargetMarkerHost)
