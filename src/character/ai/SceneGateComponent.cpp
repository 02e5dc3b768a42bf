/*
 * Registers the gate's type with the engine, without its namespace.
 */
#include "character/ai/SceneGateComponent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneGateComponent, SceneGateComponent)
