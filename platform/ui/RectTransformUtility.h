/*
 * Declares static, stateless helpers that map a screen point onto the plane of a rect, test it
 * against the rect and project world points to the screen.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/RectTransform.h"

namespace engine {
class Camera;
}

namespace ui {

// Conversions between screen points and rect transforms. A null camera means a screen-space overlay.
class RectTransformUtility {
 public:
  // True means the ray met the rect's plane, not that the point is inside; on false the output is
  // zero.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, engine::Vector2 screenPoint,
                                                 const engine::Ref<engine::Camera>& cam, engine::Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, engine::Vector2 screenPoint,
                                                 const engine::Ref<engine::Camera>& cam, engine::Vector3& worldPoint);
  // The default camera selects the overlay case.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, engine::Vector2 screenPoint,
                                           const engine::Ref<engine::Camera>& cam = {});
  static engine::Vector2 WorldToScreenPoint(const engine::Ref<engine::Camera>& cam, const engine::Vector3& worldPoint);
};

}  // namespace ui
