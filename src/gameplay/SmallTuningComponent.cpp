/*
 * Registers the tuning component with the engine under its unqualified name.
 */
#include "gameplay/SmallTuningComponent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SmallTuningComponent, SmallTuningComponent)
