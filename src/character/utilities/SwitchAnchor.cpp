/*
 * Registers the component type with the engine under the name SwitchAnchor.
 */
#include "character/utilities/SwitchAnchor.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SwitchAnchor, SwitchAnchor)
