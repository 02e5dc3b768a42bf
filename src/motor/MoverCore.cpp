#include "motor/MoverCore.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MoverCore, MoverCore)
