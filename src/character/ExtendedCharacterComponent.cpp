/*
 * Registers the component type with the engine under its unqualified name.
 */
#include "character/ExtendedCharacterComponent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ExtendedCharacterComponent, ExtendedCharacterComponent)
