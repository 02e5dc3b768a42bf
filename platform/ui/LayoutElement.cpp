/*
 * Resizes a rect to fit its own layout content, one axis at a time, and requests a new layout when
 * a fit mode changes.
 */
#include "ui/LayoutElement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(ui::LayoutElement, LayoutElement)
ENGINE_REGISTER_TYPE_NAMED(ui::ContentSizeFitter, ContentSizeFitter)

namespace ui {

void ContentSizeFitter::set_horizontalFit(FitMode m) {
  horizontalFit_ = m;
  SetDirty();
}
void ContentSizeFitter::set_verticalFit(FitMode m) {
  verticalFit_ = m;
  SetDirty();
}

// Inactive fitters request nothing; OnEnable calls this again, so changes made meanwhile still
// take effect.
void ContentSizeFitter::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
  // Unconstrained leaves the axis untouched, so another controller or the user can own that size.
  if (fit == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace ui
