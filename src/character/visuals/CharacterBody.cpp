/*
 * Registers the marker component's type with the engine under its name.
 */
#include "character/visuals/CharacterBody.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterBody, CharacterBody)
