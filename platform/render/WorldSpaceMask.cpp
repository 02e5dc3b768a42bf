/*
 * Appends each paint and rebuild request to its own list, in call order.
 */
#include "render/WorldSpaceMask.h"

#include "engine/core/TypeRegistry.h"

namespace render {

void WorldSpaceMask::Paint(const engine::Vector3& position, float radius, float targetAlpha, float fadeTime) {
  paints_.push_back({position, radius, targetAlpha, fadeTime});
}

// Stores the profile held at this moment, so assigning another later leaves earlier records alone.
void WorldSpaceMask::Rebuild(bool clearMask, bool keepTexture) { rebuilds_.push_back({clearMask, keepTexture, profile}); }

}  // namespace render

ENGINE_REGISTER_TYPE_NAMED(render::WorldSpaceMask, WorldSpaceMask)
