/*
 * Holds the settings of a text graphic and marks the graphic dirty when they change, so that mesh
 * and layout are rebuilt later. The setters store and flag without laying out anything themselves.
 * The preferred sizes, the line count and the mesh are worked out from the stored settings when
 * asked for.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/ILayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/MaskableGraphic.h"

namespace engine {
// A forward declaration is enough here, since the class merely holds and passes a Ref to the font.
class Font;
}

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// The legacy text component, laid out like the text-mesh text with the default font asset.
class Text : public MaskableGraphic, public ILayoutElement {
 public:
  static void DescribeFields(engine::Fields<Text>& f);
  // Wrap is what switches on word wrapping in Layout(); with Overflow, lines may run past the
  // rect's width.
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  const std::string& text() const { return text_; }
  // Setting the same string again is free, so callers may do it every frame without forcing a
  // rebuild.
  void set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
    SetLayoutDirty();
  }
  engine::Ref<engine::Font> font() const { return font_; }
  void set_font(engine::Ref<engine::Font> f) { font_ = std::move(f); SetAllDirty(); }
  int fontSize() const { return fontSize_; }
  void set_fontSize(int s) { fontSize_ = s; SetAllDirty(); }
  TextAnchor alignment() const { return alignment_; }
  // Moves the glyphs inside the rect without affecting the preferred sizes, so the layout is not
  // marked dirty.
  void set_alignment(TextAnchor a) { alignment_ = a; SetVerticesDirty(); }
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float v) { lineSpacing_ = v; SetAllDirty(); }
  bool supportRichText() const { return supportRichText_; }
  void set_supportRichText(bool v) { supportRichText_ = v; SetAllDirty(); }
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void set_resizeTextForBestFit(bool v) { resizeTextForBestFit_ = v; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void set_horizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; SetAllDirty(); }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void set_verticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; SetAllDirty(); }

  float preferredWidth() const override;
  float preferredHeight() const override;
  // Runs a complete layout on each call; keep the result when it is needed repeatedly.
  int lineCount() const;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  // Defined in the source file, which keeps the text layout headers out of this one.
  struct Laid;
  Laid Layout() const;
  std::string text_;
  engine::Ref<engine::Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  // A multiplier, where 1 is normal spacing; Layout() turns it into an offset.
  float lineSpacing_ = 1.0f;
  bool supportRichText_ = true;
  bool resizeTextForBestFit_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace ui
