/*
 * Registers the pickup marker, which needs no further code here.
 */
#include "foundation/character/PickupMarker.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PickupMarker, PickupMarker)
