/*
 * Registers DefaultsHolderB with the engine under its name without the namespace.
 */
#include "presentation/records/DefaultsHolderB.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DefaultsHolderB, DefaultsHolderB)
