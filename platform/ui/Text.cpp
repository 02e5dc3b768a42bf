/*
 * Translates the component's settings into a TextLayout run and copies the resulting glyph mesh
 * into the graphic's vertices. Height, line count and mesh share Layout(), which runs afresh on
 * each call, while the preferred width uses a separate measurement.
 */
#include "ui/Text.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TextLayout.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Text, Text)

namespace ui {

struct Text::Laid {
  TMP_TextInfo info;
  TextLayout::Result result;
};

Text::Laid Text::Layout() const {
  TextLayout::Settings s;
  s.fontSize = static_cast<float>(fontSize_);
  // Converts a multiplier into an offset in hundredths: 1 gives 0 and 1.5 gives 50.
  s.lineSpacing = (lineSpacing_ - 1.0f) * 100.0f;
  s.wordWrapping = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  s.richText = supportRichText_;
  s.rect = rectTransform()->rect();
  const int a = static_cast<int>(alignment_);
  // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2, right, and
  // row 1, middle.
  s.hAlign = a % 3 == 0 ? TextLayout::HAlign::Left : (a % 3 == 1 ? TextLayout::HAlign::Center : TextLayout::HAlign::Right);
  s.vAlign = a / 3 == 0 ? TextLayout::VAlign::Top : (a / 3 == 1 ? TextLayout::VAlign::Middle : TextLayout::VAlign::Bottom);
  s.color = engine::Color32(color());
  Laid laid;
  laid.result = TextLayout::Layout(TextLayout::Parse(text_, s.richText, s.color), s, laid.info);
  return laid;
}

float Text::preferredWidth() const {
  TextLayout::Settings s;
  s.fontSize = static_cast<float>(fontSize_);
  s.richText = supportRichText_;
  // The object's rect is not passed in, so the result does not depend on the current width.
  return TextLayout::Measure(text_, s).maxLineWidth;
}

// With wrapping on, this depends on the rect's present width, so the width has to be settled
// first.
float Text::preferredHeight() const { return Layout().result.blockHeight; }

int Text::lineCount() const { return Layout().info.lineCount; }

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Laid laid = Layout();
  const TMP_MeshInfo& mesh = laid.info.meshInfo[0];
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    vh.AddVert(mesh.vertices[i], mesh.colors32[i], engine::Vector4(mesh.uvs0[i].x, mesh.uvs0[i].y));
  // Stops before an incomplete trailing triple.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
    vh.AddTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
}

}  // namespace ui
