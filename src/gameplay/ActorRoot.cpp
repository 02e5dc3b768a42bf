/*
 * Registers ActorRoot with the engine's type registry under its unqualified name.
 */
#include "gameplay/ActorRoot.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ActorRoot, ActorRoot)
