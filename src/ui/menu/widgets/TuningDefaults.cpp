/*
 * Registers the tuning component's type under its name without the namespace.
 */
#include "ui/menu/widgets/TuningDefaults.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TuningDefaults, TuningDefaults)
