/*
 * Two components that take part in layout from opposite sides. LayoutElement supplies fixed
 * numbers that a layout reads, or takes its object out of layout groups, while ContentSizeFitter
 * reads the content's sizes and writes its own rect.
 */
#pragma once
#include "ui/ILayoutElement.h"
#include "ui/UIBehaviour.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// Sizes a layout group uses for this object in place of (or above) what its graphics say.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  static void DescribeFields(engine::Fields<LayoutElement>& f);
  LayoutElement() : UIBehaviour(true) {}
  // LayoutGroup honours this while the component is active and enabled; disabling it puts the
  // object back into the group.
  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool v) { ignoreLayout_ = v; }
  float minWidth() const override { return minWidth_; }
  void set_minWidth(float v) { minWidth_ = v; }
  float minHeight() const override { return minHeight_; }
  void set_minHeight(float v) { minHeight_ = v; }
  float preferredWidth() const override { return preferredWidth_; }
  void set_preferredWidth(float v) { preferredWidth_ = v; }
  float preferredHeight() const override { return preferredHeight_; }
  void set_preferredHeight(float v) { preferredHeight_ = v; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void set_flexibleWidth(float v) { flexibleWidth_ = v; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void set_flexibleHeight(float v) { flexibleHeight_ = v; }
  int layoutPriority() const override { return layoutPriority_; }
  void set_layoutPriority(int v) { layoutPriority_ = v; }

 private:
  bool ignoreLayout_ = false;
  // Negative one is the "no opinion" value of ILayoutElement, so a fresh component overrides no
  // size until a setter is called.
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  // One above the interface default of 0, which Image and the layout groups keep, so these sizes
  // rank ahead of theirs.
  int layoutPriority_ = 1;
};

// Resizes its own rect to the minimum or preferred size of its layout content.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  static void DescribeFields(engine::Fields<ContentSizeFitter>& f);
  // MinSize and PreferredSize choose which LayoutUtility query gives the new size.
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  ContentSizeFitter() : UIBehaviour(true) {}
  FitMode horizontalFit() const { return horizontalFit_; }
  void set_horizontalFit(FitMode m);
  FitMode verticalFit() const { return verticalFit_; }
  void set_verticalFit(FitMode m);
  // Axis 0 is width and axis 1 is height, the same numbering the layout groups use.
  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  void OnEnable() override { SetDirty(); }
  void SetDirty();

 private:
  void HandleSelfFittingAlongAxis(int axis);
  // Both axes start unconstrained, so adding the component does not resize anything until a mode
  // is chosen.
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace ui
