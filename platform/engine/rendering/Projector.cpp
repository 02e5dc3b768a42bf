/*
 * Registers the projector component with the type registry under the name Projector.
 */
#include "engine/rendering/Projector.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Projector, Projector)
