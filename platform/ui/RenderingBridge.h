#pragma once
#include <functional>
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

// What the widgets read from cameras, sprites and textures, kept behind functions that the rendering
// kit fills in. Each answers a null reference itself, as the engine does without a camera or sprite.
struct RenderingBridge {
  // Screen point to ray; without a camera the ray runs along +z from 100 units in front of the screen.
  static inline std::function<engine::Ray(const engine::Camera&, engine::Vector2)> cameraScreenPointToRay;
  static inline std::function<engine::Vector3(const engine::Camera&, const engine::Vector3&)> cameraWorldToScreenPoint;
  // A sprite's rect in pixels, its pixels per unit and its texture.
  static inline std::function<engine::Rect(const engine::Sprite&)> spriteRect;
  static inline std::function<float(const engine::Sprite&)> spritePixelsPerUnit;
  static inline std::function<engine::Ref<engine::Texture>(const engine::Sprite&)> spriteTexture;
  // A texture's size in pixels.
  static inline std::function<engine::Vector2(const engine::Texture&)> textureSize;

  static engine::Ray ScreenPointToRay(const engine::Ref<engine::Camera>& cam, engine::Vector2 point) {
    if (cam && cameraScreenPointToRay) return cameraScreenPointToRay(*cam, point);
    return engine::Ray(engine::Vector3(point.x, point.y, -100.0f), engine::Vector3(0, 0, 1));
  }
  static engine::Vector2 WorldToScreenPoint(const engine::Ref<engine::Camera>& cam, const engine::Vector3& world) {
    if (cam && cameraWorldToScreenPoint) return engine::Vector2(cameraWorldToScreenPoint(*cam, world));
    return engine::Vector2(world.x, world.y);
  }
  static std::optional<engine::Rect> SpriteRect(const engine::Ref<engine::Sprite>& s) {
    if (s && spriteRect) return spriteRect(*s);
    return std::nullopt;
  }
  static float SpritePixelsPerUnit(const engine::Ref<engine::Sprite>& s) {
    return s && spritePixelsPerUnit ? spritePixelsPerUnit(*s) : 100.0f;
  }
  static engine::Ref<engine::Texture> SpriteTexture(const engine::Ref<engine::Sprite>& s) {
    return s && spriteTexture ? spriteTexture(*s) : engine::Ref<engine::Texture>();
  }
  static std::optional<engine::Vector2> TextureSize(const engine::Ref<engine::Texture>& t) {
    if (t && textureSize) return textureSize(*t);
    return std::nullopt;
  }
};

}  // namespace ui
