/*
 * Registers DefaultsHolderA with the engine under its name without the namespace.
 */
#include "presentation/records/DefaultsHolderA.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DefaultsHolderA, DefaultsHolderA)
