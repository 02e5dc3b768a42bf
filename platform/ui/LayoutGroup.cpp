/*
 * Measures and places the children of horizontal and vertical layout groups. For each axis a
 * calculate pass sums the children's sizes into totals, and a set pass shares out the actual rect
 * using those totals, so calculation must come first. The horizontal calculation also collects the
 * children that the later passes reuse. An axis is either the stacking axis, where sizes add up,
 * or the cross axis, where the largest child counts.
 */
#include "ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Mathf.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(ui::HorizontalLayoutGroup, HorizontalLayoutGroup)
ENGINE_REGISTER_TYPE_NAMED(ui::VerticalLayoutGroup, VerticalLayoutGroup)

namespace ui {

using engine::Mathf;

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (engine::Transform* t : rectTransform()->children()) {
    auto* r = dynamic_cast<RectTransform*>(t);
    if (!r || !r->gameObjectPtr() || !r->gameObjectPtr()->activeInHierarchy()) continue;
    bool ignored = false;
    for (const auto& c : r->gameObjectPtr()->components())
      if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && ig->ignoreLayout()) {
        // A disabled ignorer has no effect, while one that is not a Behaviour cannot be disabled
        // and counts whenever it says so.
        auto* b = dynamic_cast<engine::Behaviour*>(c.get());
        if (!b || b->isActiveAndEnabled()) ignored = true;
      }
    if (!ignored) rectChildren_.push_back(r);
  }
}

void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// TextAnchor is numbered in rows of three, so MiddleRight (5) gives 5 % 3 = 2, or 1.0 across, and
// 5 / 3 = 1, or 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Splits the free space by alignment. With a width of 200, padding 10 + 10 and content 100 the
// surplus is 80, so centred content starts at 10 + 40 = 50. Content that is too large gives a
// negative surplus and can start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = rectTransform()->rect().size()[axis];
  const float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
  if (!rect) return;
  rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                      rect->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
  if (!rect) return;
  rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
  // A size the group does not control is taken as it stands, with minimum and preferred equal, so
  // it cannot be squeezed.
  if (!control_[axis]) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Force expand gives every child at least one share of the surplus, even one that asked for
  // none.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True on the cross axis: height for a horizontal group, width for a vertical one.
  const bool alongOther = isVertical ^ (axis == 1);
  const auto& kids = rectChildren();
  for (const RectTransform* child : kids) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    if (alongOther) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after every child, so the last one is taken back. Three children of 50
  // with spacing 10 and padding 20 give 200 - 10 = 190. Without children there is no gap to
  // remove.
  if (!alongOther && !kids.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOther = isVertical ^ (axis == 1);
  // Works on a copy, because reversing the stored list would flip the order again on the next
  // pass.
  std::vector<RectTransform*> kids = rectChildren();
  if (reverse_) std::reverse(kids.begin(), kids.end());
  if (alongOther) {
    const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* child : kids) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, min, preferred, flexible);
      // A flexible child may fill the inner space; others stop at their preferred size. The
      // minimum wins over a smaller inner space, so a child can overflow.
      const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float itemFlexibleMultiplier = 0;
  // The total already includes padding. Space left over either shifts the whole stack by the
  // alignment, when no child is flexible, or is divided among the flexible ones: 100 spare over a
  // total of 2 gives 50 per unit.
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     (axis == 0 ? padding().horizontal() : padding().vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  // Between minimum and preferred, all children shrink by the same fraction. Totals of 100 and 200
  // in a size of 150 give 0.5, so a child of 40 to 80 gets 60. Equal totals skip the division by
  // zero.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (RectTransform* child : kids) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned inside its slot: 40 wide in a slot of 100,
      // centred, it moves by 30.
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace ui
