#include "field/objects/ViewTarget.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ViewTarget, ViewTarget)
