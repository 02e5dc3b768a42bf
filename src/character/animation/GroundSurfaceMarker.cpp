/*
 * Makes the ground marker component known to the engine's type registry under its unqualified
 * name.
 */
#include "character/animation/GroundSurfaceMarker.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::GroundSurfaceMarker, GroundSurfaceMarker)
