/*
 * Registers the particle renderer with the type registry under its unqualified name.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::ParticleSystemRenderer, ParticleSystemRenderer)
