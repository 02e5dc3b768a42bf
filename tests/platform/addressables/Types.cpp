/*
 * Registers two addrtest types with the engine, Marker as AddrMarker.
 */
#include "Fixture.h"

ENGINE_REGISTER_TYPE_NAMED(addrtest::Loot, Loot)
ENGINE_REGISTER_TYPE_NAMED(addrtest::Marker, AddrMarker)
