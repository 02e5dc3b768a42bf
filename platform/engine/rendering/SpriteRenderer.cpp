/*
 * Registers the component's type name, takes its local bounds from the current sprite and adds
 * sprite and color to the serialized fields of Renderer.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(engine::SpriteRenderer, SpriteRenderer)

namespace engine {

Bounds SpriteRenderer::localBounds() const {
  if (const Sprite* s = sprite_.get()) return s->bounds();
  return Bounds();
}

void SpriteRenderer::DescribeFields(Fields<SpriteRenderer>& f) {
  f.Base<Renderer>()("sprite", &SpriteRenderer::sprite_)("color", &SpriteRenderer::color_);
}

}  // namespace engine
