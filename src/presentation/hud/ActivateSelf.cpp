/*
 * Registers the component with the engine under its name without the namespace.
 */
#include "presentation/hud/ActivateSelf.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ActivateSelf, ActivateSelf)
