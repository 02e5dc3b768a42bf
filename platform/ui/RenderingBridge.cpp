/*
 * Answers questions about cameras, sprites and textures, with a fixed fallback or an empty result
 * when the reference is null.
 */
#include "ui/RenderingBridge.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

engine::Ray RenderingBridge::ScreenPointToRay(const engine::Ref<engine::Camera>& cam, Vector2 point) {
  if (cam) return cam->ScreenPointToRay(Vector3(point.x, point.y, 0));
  // Starting at z -100 leaves overlay rects with z above that ahead of the ray.
  return engine::Ray(Vector3(point.x, point.y, -100.0f), Vector3(0, 0, 1));
}

Vector2 RenderingBridge::WorldToScreenPoint(const engine::Ref<engine::Camera>& cam, const Vector3& world) {
  // The depth is dropped, so callers cannot tell how far away the point is.
  if (cam) return Vector2(cam->WorldToScreenPoint(world));
  return Vector2(world.x, world.y);
}

std::optional<engine::Rect> RenderingBridge::SpriteRect(const engine::Ref<engine::Sprite>& s) {
  if (!s) return std::nullopt;
  return s->rect();
}

float RenderingBridge::SpritePixelsPerUnit(const engine::Ref<engine::Sprite>& s) {
  return s ? s->pixelsPerUnit() : 100.0f;
}

engine::Ref<engine::Texture> RenderingBridge::SpriteTexture(const engine::Ref<engine::Sprite>& s) {
  // A sprite without a texture gives the same empty result as no sprite.
  if (!s || !s->texture()) return {};
  return engine::Ref<engine::Texture>(s->texture());
}

std::optional<Vector2> RenderingBridge::TextureSize(const engine::Ref<engine::Texture>& t) {
  if (!t) return std::nullopt;
  return Vector2(static_cast<float>(t->width()), static_cast<float>(t->height()));
}

}  // namespace ui
