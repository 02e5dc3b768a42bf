/*
 * Turns a text component's settings into a cached layout and hands the resulting mesh to the
 * canvas. Setters that affect the layout set dirty_, and readers such as textInfo() call
 * EnsureLayout, which lays out again when dirty_ is set or the rect has changed. LayoutInto parses
 * the text and, with auto sizing, tries several font sizes. The mesh leaves by two ways:
 * OnPopulateMesh during a canvas rebuild, or UpdateVertexData straight to the renderer.
 */
#include "ui/tmp/TMP_Text.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/CanvasRenderer.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(ui::TextMeshProUGUI, TextMeshProUGUI)
ENGINE_REGISTER_TYPE_NAMED(ui::TextMeshPro, TextMeshPro)

namespace {
// Content calls may set a text ("set_text", e.g. from a localized string's event), its font and its
// material (from a localized asset's event).
template <class T>
bool AddTextMessages(const char* name) {
  engine::MessageTable<T>(engine::TypeRegistry::Register(typeid(T), name))
      .Add("set_text", &ui::TMP_Text::set_text)
      .Add("set_font", &ui::TMP_Text::set_font)
      .Add("set_fontSharedMaterial", &ui::TMP_Text::set_fontSharedMaterial);
  // The constant result lets the && below go on to the second type and gives the static
  // initializer a value.
  return true;
}
// Initializing this constant runs the registration during static initialization; its value is not
// read.
[[maybe_unused]] const bool textMessages =
    AddTextMessages<ui::TextMeshProUGUI>("TextMeshProUGUI") && AddTextMessages<ui::TextMeshPro>("TextMeshPro");
}  // namespace

namespace ui {

using engine::Rect;
using engine::Vector2;

void TMP_Text::Changed() {
  dirty_ = true;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TMP_Text::set_text(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Changed();
}

// Layout writes the colour into each parsed character and mesh vertex, so a new colour makes the
// cached result stale although no size changes.
void TMP_Text::set_color(engine::Color c) {
  if (c == color()) return;
  MaskableGraphic::set_color(c);
  dirty_ = true;
}

void TMP_Text::set_alpha(float a) {
  engine::Color c = color();
  c.a = a;
  set_color(c);
}

void TMP_Text::set_font(engine::Ref<TMP_FontAsset> f) {
  font_ = std::move(f);
  Changed();
}

void TMP_Text::set_fontSize(float s) {
  fontSize_ = s;
  Changed();
}

// The material is not part of the layout settings, so the cached layout stays valid.
void TMP_Text::set_sharedMaterial(engine::Ref<engine::Material> m) {
  sharedMaterial_ = std::move(m);
  SetMaterialDirty();
}

// With auto sizing this may run a full layout, because the size is known only after the fitting
// loop in LayoutInto.
float TMP_Text::fontSize() const {
  if (!enableAutoSizing_) return fontSize_;
  EnsureLayout();
  return layoutFontSize_;
}

TextLayout::Settings TMP_Text::MakeSettings(Rect rect) const {
  TextLayout::Settings s;
  s.font = font_;
  // Uses the field, not fontSize(): with auto sizing that getter calls EnsureLayout, which would
  // come back here while dirty_ is still set.
  s.fontSize = fontSize_;
  s.characterSpacing = characterSpacing_;
  s.lineSpacing = lineSpacing_;
  s.wordWrapping = wordWrapping_;
  s.richText = richText_;
  s.rect = rect;
  s.margin = margin_;
  // The enum values are bit flags, one horizontal plus one vertical: Center is 514 = 512 + 2,
  // giving Middle and Center. Justified is 520 = 512 + 8, which has neither a centre nor a right
  // bit and so is laid out as Left.
  const int a = static_cast<int>(alignment_);
  s.hAlign = (a & 2) || (a & 32) ? TextLayout::HAlign::Center
                                 : ((a & 4) ? TextLayout::HAlign::Right : TextLayout::HAlign::Left);
  if (a & (512 | 2048 | 4096)) s.vAlign = TextLayout::VAlign::Middle;
  else if (a & 1024) s.vAlign = TextLayout::VAlign::Bottom;
  else s.vAlign = TextLayout::VAlign::Top;
  s.maxVisibleCharacters = maxVisibleCharacters_;
  s.color = engine::Color32(color());
  return s;
}

TextLayout::Result TMP_Text::LayoutInto(const std::string& text, Rect rect, TMP_TextInfo& info,
                                        float* chosenSize) const {
  TextLayout::Settings s = MakeSettings(rect);
  // Parsed once, since characters and colours do not depend on the font size; the loop below
  // reuses them.
  const auto chars = TextLayout::Parse(text, s.richText, s.color);
  if (enableAutoSizing_) {
    const float width = rect.width() - margin_.x - margin_.z;
    const float height = rect.height() - margin_.y - margin_.w;
    TextLayout::Result r;
    // Walks down in whole points from the maximum and stops at the first size that fits, so that
    // is the largest one. With 72 and 18 it tries 72, 71 and so on; if even 18 is too big, the
    // layout at 18 stays. Width matters only without wrapping, and each pass overwrites info.
    for (float size = std::floor(fontSizeMax_); size >= fontSizeMin_; size -= 1.0f) {
      s.fontSize = size;
      r = TextLayout::Layout(chars, s, info);
      if (r.blockHeight <= height + 0.001f && (wordWrapping_ || r.maxLineWidth <= width + 0.001f)) break;
    }
    if (s.fontSize < fontSizeMin_) {
      s.fontSize = fontSizeMin_;
      r = TextLayout::Layout(chars, s, info);
    }
    if (chosenSize) *chosenSize = s.fontSize;
    info.textComponent = this;
    return r;
  }
  if (chosenSize) *chosenSize = s.fontSize;
  const TextLayout::Result r = TextLayout::Layout(chars, s, info);
  info.textComponent = this;
  return r;
}

void TMP_Text::EnsureLayout() const {
  // The rect is compared on each call because a resize does not go through Changed().
  const Rect rect = rectTransform()->rect();
  if (!dirty_ && rect == laidOutRect_) return;
  result_ = LayoutInto(text_, rect, info_, &layoutFontSize_);
  laidOutRect_ = rect;
  dirty_ = false;
}

void TMP_Text::ForceMeshUpdate(bool, bool forceTextReparsing) {
  (void)forceTextReparsing;  // the text is always parsed again
  // Forces a new layout even if nothing changed, which discards edits made through textInfo(). It
  // must precede UpdateVertexData, which sends info_ as it stands.
  dirty_ = true;
  EnsureLayout();
  UpdateVertexData();
}

// Returns the live cache, so edits to its mesh last until the next layout and reach the renderer
// through UpdateVertexData.
TMP_TextInfo& TMP_Text::textInfo() {
  EnsureLayout();
  return info_;
}

std::string TMP_Text::GetParsedText() const {
  EnsureLayout();
  std::u32string out;
  for (int i = 0; i < info_.characterCount; ++i) out.push_back(info_.characterInfo[i].character);
  return TextLayout::ToUtf8(out);
}

TMP_TextInfo TMP_Text::GetTextInfo(const std::string& text) const {
  TMP_TextInfo info;
  // The null size pointer leaves layoutFontSize_ alone, and the local info keeps the cached layout
  // untouched.
  LayoutInto(text, rectTransform()->rect(), info, nullptr);
  return info;
}

// Measures without wrapping, so the result is the widest line between explicit breaks and does not
// shrink with the rect.
float TMP_Text::preferredWidth() const {
  TextLayout::Settings s = MakeSettings(rectTransform()->rect());
  if (enableAutoSizing_) s.fontSize = fontSize();
  return TextLayout::Measure(text_, s).maxLineWidth + margin_.x + margin_.z;
}

// Unlike the width, this uses the cached layout, so with wrapping on it depends on the current
// rect width.
float TMP_Text::preferredHeight() const {
  EnsureLayout();
  return result_.blockHeight + margin_.y + margin_.w;
}

Vector2 TMP_Text::GetPreferredValues() const { return Vector2(preferredWidth(), preferredHeight()); }

Vector2 TMP_Text::GetPreferredValues(const std::string& text) const {
  const Rect rect = rectTransform()->rect();
  return GetPreferredValues(text, rect.width(), rect.height());
}

// Needs two passes: an unwrapped one for the width and one in the given box for the height. With
// the default metrics at size 10, no spacing, margins or auto sizing, "aa bb" in a width of 20
// gives 27 by 24: 27 on one line, and two wrapped lines of 12.
Vector2 TMP_Text::GetPreferredValues(const std::string& text, float width, float height) const {
  TMP_TextInfo info;
  TextLayout::Settings s = MakeSettings(Rect(0, 0, width, height));
  const float w = TextLayout::Measure(text, s).maxLineWidth + margin_.x + margin_.z;
  const TextLayout::Result r = LayoutInto(text, Rect(0, 0, width, height), info, nullptr);
  return Vector2(w, r.blockHeight + margin_.y + margin_.w);
}

float TMP_Text::renderedHeight() const {
  EnsureLayout();
  return result_.blockHeight;
}

float TMP_Text::renderedWidth() const {
  EnsureLayout();
  return result_.maxLineWidth;
}

bool TMP_Text::isTextOverflowing() const {
  EnsureLayout();
  const Rect rect = rectTransform()->rect();
  // Compares height only, with the same tolerance as the fitting loop, so rounding does not count
  // as overflow.
  return result_.blockHeight > rect.height() - margin_.y - margin_.w + 0.001f;
}

// Does not call EnsureLayout, since a new layout would overwrite vertices the caller has edited.
// The flags are ignored and the whole mesh is sent.
void TMP_Text::UpdateVertexData(TMP_VertexDataUpdateFlags) {
  CanvasRenderer* r = canvasRenderer();
  if (!r) return;
  std::vector<UIVertex> verts;
  const TMP_MeshInfo& mesh = info_.meshInfo[0];
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    UIVertex v;
    v.position = mesh.vertices[i];
    if (i < mesh.colors32.size()) v.color = mesh.colors32[i];
    if (i < mesh.uvs0.size()) v.uv0 = engine::Vector4(mesh.uvs0[i].x, mesh.uvs0[i].y);
    verts.push_back(v);
  }
  r->SetMesh(std::move(verts), mesh.triangles);
}

// Empties the mesh arrays and the renderer, while the character and line records stay.
void TMP_Text::ClearMesh() {
  info_.ClearMeshInfo(false);
  if (CanvasRenderer* r = canvasRenderer()) r->Clear();
}

void TMP_Text::Rebuild(CanvasUpdate executing) {
  // The mesh is the text layout's (OnPopulateMesh), with the mesh modifiers applied after it.
  if (executing == CanvasUpdate::PreRender && IsActive()) EnsureLayout();
  MaskableGraphic::Rebuild(executing);
}

void TMP_Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  EnsureLayout();
  const TMP_MeshInfo& mesh = info_.meshInfo[0];
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    vh.AddVert(mesh.vertices[i], i < mesh.colors32.size() ? mesh.colors32[i] : engine::Color32(255, 255, 255, 255),
               i < mesh.uvs0.size() ? engine::Vector4(mesh.uvs0[i].x, mesh.uvs0[i].y) : engine::Vector4());
  // Written as i + 2 < size so that an empty list cannot underflow and an incomplete last triple
  // is dropped.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
    vh.AddTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
}

}  // namespace ui
