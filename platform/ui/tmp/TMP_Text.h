#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "ui/ILayoutElement.h"
#include "ui/MaskableGraphic.h"
#include "ui/tmp/TMP_FontAsset.h"
#include "ui/tmp/TMP_TextInfo.h"
#include "ui/tmp/TextLayout.h"

namespace engine {
class Material;
}

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// Horizontal flags 1 left, 2 center, 4 right, 8 justified, 16 flush, 32 geometry centre; vertical
// 256 top, 512 middle, 1024 bottom, 2048 baseline, 4096 midline, 8192 capline.
enum class TextAlignmentOptions {
  TopLeft = 257, Top = 258, TopRight = 260, TopJustified = 264, TopFlush = 272, TopGeoAligned = 288,
  Left = 513, Center = 514, Right = 516, Justified = 520, Flush = 528, CenterGeoAligned = 544,
  BottomLeft = 1025, Bottom = 1026, BottomRight = 1028, BottomJustified = 1032, BottomFlush = 1040,
  BottomGeoAligned = 1056,
  BaselineLeft = 2049, Baseline = 2050, BaselineRight = 2052,
  MidlineLeft = 4097, Midline = 4098, MidlineRight = 4100,
  CaplineLeft = 8193, Capline = 8194, CaplineRight = 8196,
  Converted = 65535
};

enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5,
                               Linked = 6 };

// A text component over the deterministic layout of TextLayout. The layout runs when the text is
// rebuilt (the canvas update, ForceMeshUpdate, or a read of textInfo after a change).
class TMP_Text : public MaskableGraphic, public ILayoutElement {
 public:
  static void DescribeFields(engine::Fields<TMP_Text>& f);
  const std::string& text() const { return text_; }
  virtual void set_text(std::string t);
  void SetText(std::string t) { set_text(std::move(t)); }

  void set_color(engine::Color c) override;
  float alpha() const { return color().a; }
  void set_alpha(float a);
  engine::Ref<TMP_FontAsset> font() const { return font_; }
  void set_font(engine::Ref<TMP_FontAsset> f);
  // The size in use: with auto sizing, the largest size between min and max that fits.
  float fontSize() const;
  void set_fontSize(float s);
  float fontSizeMin() const { return fontSizeMin_; }
  void set_fontSizeMin(float s) { fontSizeMin_ = s; Changed(); }
  float fontSizeMax() const { return fontSizeMax_; }
  void set_fontSizeMax(float s) { fontSizeMax_ = s; Changed(); }
  bool enableAutoSizing() const { return enableAutoSizing_; }
  void set_enableAutoSizing(bool v) { enableAutoSizing_ = v; Changed(); }
  engine::Vector4 margin() const { return margin_; }
  void set_margin(engine::Vector4 m) { margin_ = m; Changed(); }
  TextAlignmentOptions alignment() const { return alignment_; }
  void set_alignment(TextAlignmentOptions a) { alignment_ = a; Changed(); }
  bool enableWordWrapping() const { return wordWrapping_; }
  void set_enableWordWrapping(bool v) { wordWrapping_ = v; Changed(); }
  TextOverflowModes overflowMode() const { return overflowMode_; }
  void set_overflowMode(TextOverflowModes m) { overflowMode_ = m; Changed(); }
  bool richText() const { return richText_; }
  void set_richText(bool v) { richText_ = v; Changed(); }
  float characterSpacing() const { return characterSpacing_; }
  void set_characterSpacing(float v) { characterSpacing_ = v; Changed(); }
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float v) { lineSpacing_ = v; Changed(); }
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void set_maxVisibleCharacters(int v) { maxVisibleCharacters_ = v; Changed(); }
  engine::Ref<engine::Material> fontSharedMaterial() const { return sharedMaterial_; }
  void set_fontSharedMaterial(engine::Ref<engine::Material> m) { set_sharedMaterial(std::move(m)); }
  engine::Ref<engine::Material> sharedMaterial() const { return sharedMaterial_; }
  void set_sharedMaterial(engine::Ref<engine::Material> m);
  engine::Ref<engine::Material> fontMaterial() const { return sharedMaterial_; }

  // Sizes after laying the current text out in the current rect (margins included).
  float preferredWidth() const override;
  float preferredHeight() const override;
  engine::Vector2 GetPreferredValues() const;
  engine::Vector2 GetPreferredValues(const std::string& text) const;
  engine::Vector2 GetPreferredValues(const std::string& text, float width, float height) const;
  float renderedHeight() const;
  float renderedWidth() const;
  bool isTextOverflowing() const;
  bool havePropertiesChanged() const { return dirty_; }

  // Lays the text out now; the text info and the mesh reflect it afterwards.
  virtual void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
  // The text without its tags, as laid out.
  std::string GetParsedText() const;
  // Lays out another text with this component's settings, leaving this one's state alone.
  TMP_TextInfo GetTextInfo(const std::string& text) const;
  TMP_TextInfo& textInfo();
  // Pushes the (possibly edited) mesh data of textInfo to the renderer.
  void UpdateVertexData(TMP_VertexDataUpdateFlags flags = TMP_VertexDataUpdateFlags::All);
  void ClearMesh();

  void Rebuild(CanvasUpdate executing) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void Changed();
  TextLayout::Settings MakeSettings(engine::Rect rect) const;

 private:
  void EnsureLayout() const;
  TextLayout::Result LayoutInto(const std::string& text, engine::Rect rect, TMP_TextInfo& info,
                                float* chosenSize) const;

  std::string text_;
  engine::Ref<TMP_FontAsset> font_;
  float fontSize_ = 36, fontSizeMin_ = 18, fontSizeMax_ = 72;
  bool enableAutoSizing_ = false;
  engine::Vector4 margin_;
  TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
  bool wordWrapping_ = true;
  TextOverflowModes overflowMode_ = TextOverflowModes::Overflow;
  bool richText_ = true;
  float characterSpacing_ = 0, lineSpacing_ = 0;
  int maxVisibleCharacters_ = 99999;
  engine::Ref<engine::Material> sharedMaterial_;

  mutable TMP_TextInfo info_;
  mutable TextLayout::Result result_;
  mutable bool dirty_ = true;
  mutable engine::Rect laidOutRect_;
  mutable float layoutFontSize_ = 36;
};

// The UI text component.
class TextMeshProUGUI : public TMP_Text {};
// The world-space text component (laid out the same way).
class TextMeshPro : public TMP_Text {};

}  // namespace ui
