/*
 * Registers the ride event component with the engine's type registry.
 */
#include "character/ride/CarrierRideEvents.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CarrierRideEvents, CarrierRideEvents)
