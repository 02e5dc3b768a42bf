/*
 * Registers the mesh holder so the engine knows it by name.
 */
#include "foundation/character/MeshSource.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshSource, MeshSource)
