#include "ui/LayoutElement.h"

#include "engine/core/TypeRegistry.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(ui::LayoutElement, LayoutElement)
ENGINE_REGISTER_TYPE_NAMED(ui::ContentSizeFitter, ContentSizeFitter)

namespace ui {

void ContentSizeFitter::set_horizontalFit(FitMode m) {
  fit_[0] = m;
  SetDirty();
}
void ContentSizeFitter::set_verticalFit(FitMode m) {
  fit_[1] = m;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  const FitMode fit = fit_[axis];
  if (fit == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace ui
