/*
 * Registers the kind-D parameter block with the engine under its unqualified name.
 */
#include "states/kindd/KindDParams.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::KindDParams, KindDParams)
