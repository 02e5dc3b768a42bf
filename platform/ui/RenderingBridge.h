#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Sprite;
class Texture;
}  // namespace engine

namespace ui {

// What the widgets read from cameras, sprites and textures, in one place, so the widget headers only
// declare those types. Each function answers a null reference as the engine does without one.
struct RenderingBridge {
  // Screen point to ray; without a camera the ray runs along +z from 100 units in front of the screen.
  static engine::Ray ScreenPointToRay(const engine::Ref<engine::Camera>& cam, engine::Vector2 point);
  // World point to screen point; without a camera the point's x and y (a screen-space overlay).
  static engine::Vector2 WorldToScreenPoint(const engine::Ref<engine::Camera>& cam, const engine::Vector3& world);
  // A sprite's rect in pixels (none without a sprite), its pixels per unit (100 without) and its texture.
  static std::optional<engine::Rect> SpriteRect(const engine::Ref<engine::Sprite>& s);
  static float SpritePixelsPerUnit(const engine::Ref<engine::Sprite>& s);
  static engine::Ref<engine::Texture> SpriteTexture(const engine::Ref<engine::Sprite>& s);
  // A texture's size in pixels (none without a texture).
  static std::optional<engine::Vector2> TextureSize(const engine::Ref<engine::Texture>& t);
};

}  // namespace ui
