/*
 * Decides whether a graphic is culled by a rectangular mask, and which pointer positions the mask
 * lets through. In the pre-render step, Rebuild looks up the mask among the parents and passes its
 * padded world rect to Cull, which stores the result on the canvas renderer. Listeners hear of
 * that flag only when it flips.
 */
#include "ui/MaskableGraphic.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/CanvasRenderer.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE_NAMED(ui::RectMask2D, RectMask2D)

namespace ui {

namespace {
engine::Rect WorldRect(const RectTransform* rt) {
  std::array<engine::Vector3, 4> c;
  rt->GetWorldCorners(c);
  // A negative scale swaps the corners, so min and max put them back in order.
  return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                  std::max(c[0].y, c[2].y));
}
}  // namespace

bool MaskableGraphic::culled() const {
  const CanvasRenderer* r = canvasRenderer();
  return r && r->cull();
}

void MaskableGraphic::Cull(engine::Rect clipRect, bool validRect) {
  const bool cull = !validRect || !clipRect.Overlaps(WorldRect(rectTransform()));
  CanvasRenderer* r = canvasRenderer();
  if (!r || r->cull() == cull) return;
  r->set_cull(cull);
  onCullStateChanged_.Invoke(cull);
}

void MaskableGraphic::Rebuild(CanvasUpdate executing) {
  if (executing == CanvasUpdate::PreRender && maskable_) {
    if (auto mask = GetComponentInParent<RectMask2D>(); mask && mask->isActiveAndEnabled())
      Cull(mask->canvasRect(), true);
    else if (culled()) {
      // The mask is gone or disabled, so an earlier cull must be undone or the graphic would stay
      // hidden.
      canvasRenderer()->set_cull(false);
      onCullStateChanged_.Invoke(false);
    }
  }
  Graphic::Rebuild(executing);
}

engine::Rect RectMask2D::canvasRect() const {
  const engine::Rect r = WorldRect(rectTransform());
  const engine::Vector3 s = rectTransform()->lossyScale();
  // Padding is in local units: 10 at a scale of 2 moves the edge by 20 in world space.
  return engine::Rect::MinMaxRect(r.xMin() + padding_.x * s.x, r.yMin() + padding_.y * s.y,
                                  r.xMax() - padding_.z * s.x, r.yMax() - padding_.w * s.y);
}

bool RectMask2D::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) {
  // A disabled mask blocks no pointer.
  if (!isActiveAndEnabled()) return true;
  engine::Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
    return false;
  const engine::Rect r = rectTransform()->rect();
  // The test runs in local space, so the padding is used unscaled here; the edges count as inside.
  return local.x >= r.xMin() + padding_.x && local.x <= r.xMax() - padding_.z && local.y >= r.yMin() + padding_.y &&
         local.y <= r.yMax() - padding_.w;
}

}  // namespace ui
