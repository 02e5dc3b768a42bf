/*
 * Registers the event relay type with the engine under its name without the namespace.
 */
#include "presentation/widgets/AnimationEventRelay.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimationEventRelay, AnimationEventRelay)
