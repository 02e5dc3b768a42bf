/*
 * Registers the material localization event component with the engine's type registry.
 */
#include "presentation/localization/LocalizeMaterialEvent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocalizeMaterialEvent, LocalizeMaterialEvent)
