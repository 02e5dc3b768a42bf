/*
 * Defines the base for groups that arrange their children and the two stacking groups built on it.
 * The base keeps the child list, padding, alignment and per-axis totals, and reports the totals as
 * its own layout sizes, so groups can nest. Property changes and changes to the children request a
 * layout rebuild; the concrete groups then supply the calculate and set passes. Arrays indexed by
 * axis hold width at 0 and height at 1.
 */
#pragma once
#include <vector>

#include "ui/ILayoutElement.h"
#include "ui/UIBehaviour.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class RectTransform;

// The numbering matters: each value is row * 3 + column, and GetAlignmentOnAxis recovers both by
// remainder and division.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

// Space kept free inside the group's edges, in whole units: left 10 and right 20 make horizontal()
// 30.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  static void DescribeFields(engine::Fields<RectOffset>& f);
};

// Base of the layout groups: places its active children (those not ignoring layout).
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  static void DescribeFields(engine::Fields<LayoutGroup>& f);
  LayoutGroup() : UIBehaviour(true) {}

  RectOffset padding() const { return padding_; }
  void set_padding(RectOffset p) {
    padding_ = p;
    SetDirty();
  }
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
  }

  // Rebuilds the child list but leaves the totals alone; a derived group must call this first and
  // then compute them.
  void CalculateLayoutInputHorizontal() override;
  // Padding is included in this total, as set by the last calculate pass; it is 0 before the
  // first.
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  // Valid as of the last horizontal calculation. The pointers do not own the children, so don't
  // hold on to them between layout passes.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  // Requests a layout but leaves rectChildren_ as it was until the next horizontal calculation.
  void OnTransformChildrenChanged() override { SetDirty(); }
  void SetDirty();

 protected:
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // This overload moves the child and passes its sizeDelta back as the size; the other also sets a
  // new size.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
  std::vector<RectTransform*> rectChildren_;
};

// Stacks children along one axis with spacing; HorizontalLayoutGroup and VerticalLayoutGroup choose the axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void DescribeFields(engine::Fields<HorizontalOrVerticalLayoutGroup>& f);
  float spacing() const { return spacing_; }
  void set_spacing(float s) {
    spacing_ = s;
    SetDirty();
  }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void set_childForceExpandWidth(bool v) { forceExpand_[0] = v; SetDirty(); }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void set_childForceExpandHeight(bool v) { forceExpand_[1] = v; SetDirty(); }
  bool childControlWidth() const { return control_[0]; }
  void set_childControlWidth(bool v) { control_[0] = v; SetDirty(); }
  bool childControlHeight() const { return control_[1]; }
  void set_childControlHeight(bool v) { control_[1] = v; SetDirty(); }
  bool reverseArrangement() const { return reverse_; }
  void set_reverseArrangement(bool v) { reverse_ = v; SetDirty(); }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  // Single source of child sizes for both passes, so what was measured matches what is placed.
  void GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  float spacing_ = 0;
  // With both arrays true by default, the group sets its children's sizes and stretches them over
  // the spare space.
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool reverse_ = false;
};

// Stacks along axis 0. The false passed to the shared passes marks the group as not vertical,
// which makes height the cross axis.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // Must precede CalcAlongAxis, which would otherwise add up the children of the previous pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  // Reuses the list gathered by the horizontal calculation, so that one has to run before this.
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Stacks along axis 1, with width as the cross axis: its total is the widest child plus padding.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // Children are gathered here although the stacking is vertical, because the width calculation
    // is the first to need them.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace ui
