/*
 * Registers the status component with the engine's type registry.
 */
#include "character/StatusSetup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusSetup, StatusSetup)
