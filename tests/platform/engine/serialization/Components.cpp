/*
 * Registers the test types under unqualified names, the ones content files use.
 */
#include "Components.h"

ENGINE_REGISTER_TYPE_NAMED(sertest::Mover, Mover)
ENGINE_REGISTER_TYPE_NAMED(sertest::FastMover, FastMover)
ENGINE_REGISTER_TYPE_NAMED(sertest::Marker, Marker)
ENGINE_REGISTER_TYPE_NAMED(sertest::Tuning, Tuning)
