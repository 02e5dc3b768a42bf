/*
 * Makes the standard command source known to the engine's type registry.
 */
#include "character/commands/DriverComponentB.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DriverComponentB, DriverComponentB)
