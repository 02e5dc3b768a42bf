/*
 * Turns a screen point into a point on a rect's plane and from there into the rect's local space.
 * Each step builds on the one before: screen to world, world to local, local to the containment
 * test. A failure at the ray step is passed up as false, with the output point set to zero.
 */
#include "ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "ui/RenderingBridge.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const engine::Ref<engine::Camera>& cam,
                                                              Vector3& worldPoint) {
  worldPoint = Vector3::zero();
  if (!rect) return false;
  const engine::Ray ray = RenderingBridge::ScreenPointToRay(cam, screenPoint);
  // The plane passes through the pivot and has no bounds, so a hit can lie outside the rect.
  const engine::Plane plane(rect->rotation() * Vector3::back(), rect->position());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const engine::Ref<engine::Camera>& cam,
                                                              Vector2& localPoint) {
  localPoint = Vector2::zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  // Dropping z loses nothing, as the point lies on the rect's own plane.
  localPoint = Vector2(rect->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const engine::Ref<engine::Camera>& cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  const engine::Rect r = rect->rect();
  // All four edges count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const engine::Ref<engine::Camera>& cam, const Vector3& worldPoint) {
  return RenderingBridge::WorldToScreenPoint(cam, worldPoint);
}

}  // namespace ui
