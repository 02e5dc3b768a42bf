/*
 * Registers the wind zone with the type registry under its unqualified name.
 */
#include "engine/particles/WindZone.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::WindZone, WindZone)
