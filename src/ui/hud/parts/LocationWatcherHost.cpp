/*
 * Registers the component with the engine's type registry under its unqualified name.
 */
#include "ui/hud/parts/LocationWatcherHost.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocationWatcherHost, LocationWatcherHost)
