/*
 * Registers the marker under its name; it has no behaviour of its own.
 */
#include "field/stage/ContactIgnoreMarker.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ContactIgnoreMarker, ContactIgnoreMarker)
