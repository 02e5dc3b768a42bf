#include "rendering/trail/MeshTrail.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshTrail, MeshTrail)
