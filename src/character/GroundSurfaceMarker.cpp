/*
 * Registers the marker type with the engine's type registry.
 */
#include "character/GroundSurfaceMarker.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::GroundSurfaceMarker, GroundSurfaceMarker)
