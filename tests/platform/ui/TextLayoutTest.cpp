/*
 * Lays out texts in rects of known size and checks lines, character positions, colours and heights
 * against numbers worked out from the default font's fixed metrics. A text is put on the fixture's
 * canvas, its properties are set, and reading its text info or preferred height brings the layout
 * up to date without stepping a frame. Stacking texts in a group needs more: the canvases or the
 * layout must be rebuilt before the rects are read. A change to the font's advances, line height
 * or ascender changes nearly all the expected numbers.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/Text.h"
#include "ui/tmp/TMP_Text.h"

using namespace engine;
using namespace ui;
using uitest::Ui;

// The default font: point size 10, letters advance 6, spaces 3, lines 12 high, ascender 8.
namespace {
// Without its tags this is 21 characters, three of them spaces; the colour covers "brave new" but
// not the spaces around it.
const std::string kRich = "<b>Hello</b> <color=#FF0000>brave new</color> world";

// The default width of 60 holds ten letters of 6. The node sits at the canvas centre, so local
// coordinates run from -30 to 30 across and from -50 to 50 up.
Ref<TextMeshProUGUI> MakeText(const Ui& u, const std::string& text, Vector2 size = {60, 100}) {
  auto t = u.Node("Text", Vector2(0, 0), size)->AddComponent<TextMeshProUGUI>();
  t->set_fontSize(10);
  t->set_text(text);
  return t;
}
}  // namespace

TEST(TextLayout, WrapsARichTextAtSpacesWithTagsStripped) {
  Ui u;
  auto t = MakeText(u, kRich);
  EXPECT_EQ(t->GetParsedText(), "Hello brave new world");
  const TMP_TextInfo& info = t->textInfo();
  EXPECT_EQ(info.characterCount, 21);
  // "Hello " takes 33 and "brave" 30 more, which passes 60, so the line breaks there. "brave new "
  // takes 54 and "world" would again pass it. The space at a break stays with the line it ends.
  ASSERT_EQ(info.lineCount, 3);  // "Hello " | "brave new " | "world"
  EXPECT_EQ(info.lineInfo[0].lastCharacterIndex, 5);
  EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 6);
  EXPECT_EQ(info.lineInfo[2].firstCharacterIndex, 16);
  EXPECT_EQ(info.wordCount, 4);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 36.0f);

  // Rect is 60 x 100 around the centre: lines start at x = -30, the first baseline is 50 - 8.
  struct Case {
    // Index into the parsed text, not into the source with its tags.
    int i;
    char32_t c;
    int line;
    // Origins add up the advances before the character: "n" follows five letters and a space, -30
    // + 30 + 3 = 3, and "d" follows four letters, -30 + 24 = -6. Each line lowers the baseline by
    // 12: 42, 30, 18.
    float origin, baseline;
  } cases[] = {{0, U'H', 0, -30, 42}, {6, U'b', 1, -30, 30}, {12, U'n', 1, 3, 30}, {16, U'w', 2, -30, 18},
               {20, U'd', 2, -6, 18}};
  for (const Case& c : cases) {
    const TMP_CharacterInfo& ci = info.characterInfo[c.i];
    EXPECT_EQ(ci.character, c.c) << c.i;
    EXPECT_EQ(ci.lineNumber, c.line) << c.i;
    EXPECT_FLOAT_EQ(ci.origin, c.origin) << c.i;
    EXPECT_FLOAT_EQ(ci.baseLine, c.baseline) << c.i;
  }
  // Indices point into the source text; the colour tag colours its characters and their vertices.
  EXPECT_EQ(info.characterInfo[6].index, static_cast<int>(kRich.find("brave")));
  // The "b" of "brave", the first character inside the colour tag. Its green of 0 sets it apart
  // from the untagged "H", whose green is 255.
  const TMP_CharacterInfo& b = info.characterInfo[6];
  EXPECT_EQ(b.color.r, 255);
  EXPECT_EQ(b.color.g, 0);
  EXPECT_EQ(info.characterInfo[0].color.g, 255);
  // Index 5 is the space after "Hello". Spaces take up width but get no quad, so the mesh holds 21
  // - 3 = 18 quads of four vertices.
  EXPECT_FALSE(info.characterInfo[5].isVisible);
  EXPECT_EQ(info.meshInfo[0].vertexCount, 18 * 4);
  // The vertex arrays skip the spaces, so a character's vertices are found through its vertexIndex
  // and not through its place in the text.
  EXPECT_EQ(info.meshInfo[0].colors32[b.vertexIndex].g, 0);
  EXPECT_FLOAT_EQ(info.meshInfo[0].vertices[b.vertexIndex + 1].y, 30 + 8);  // top left
}

TEST(TextLayout, AlignmentMarginsAndLongWords) {
  Ui u;
  auto t = MakeText(u, kRich);
  t->set_alignment(TextAlignmentOptions::Center);
  const TMP_TextInfo& centred = t->textInfo();
  EXPECT_FLOAT_EQ(centred.characterInfo[16].origin, -15.0f);  // "world" (30) centred in 60
  // The block's top is at 50 - 32 = 18, the first baseline 8 below it, and the third line two line
  // heights further down, at -14.
  EXPECT_FLOAT_EQ(centred.characterInfo[16].baseLine, 50 - 32 - 8 - 24.0f);  // the 36-high block centred in 100

  t->set_alignment(TextAlignmentOptions::TopLeft);
  // The components are left, top, right and bottom, so the width is 60 - 3 - 9 = 48. "brave new"
  // needs 51, and each word ends up on a line of its own.
  t->set_margin(Vector4(3, 2, 9, 0));  // 48 wide: "brave new" and "new world" no longer fit
  EXPECT_EQ(t->textInfo().lineCount, 4);
  EXPECT_FLOAT_EQ(t->textInfo().characterInfo[0].origin, -27.0f);
  // The preferred height counts the top margin of 2 as well as the four lines.
  EXPECT_FLOAT_EQ(t->preferredHeight(), 4 * 12 + 2.0f);

  t->set_margin(Vector4());
  // Twelve letters need 72. Ten fill the 60 exactly and still fit, so the second line starts at
  // index 10.
  t->set_text("abcdefghijkl");  // a word longer than the line breaks inside
  ASSERT_EQ(t->textInfo().lineCount, 2);
  EXPECT_EQ(t->textInfo().lineInfo[1].firstCharacterIndex, 10);
  // Without wrapping the line may run past the rect: its length is the full 72.
  t->set_enableWordWrapping(false);
  EXPECT_EQ(t->textInfo().lineCount, 1);
  EXPECT_TRUE(t->textInfo().lineInfo[0].length > 60);
}

// An unknown tag or a loose angle bracket is kept as text, while a known tag is removed even when
// its value makes no sense, as with the colour "nope".
TEST(TextLayout, TagsThatAreNotRichTextStay) {
  Ui u;
  struct Case {
    std::string in, parsed;
  } cases[] = {
      {"a<foo>b", "a<foo>b"},
      {"<noparse><b></noparse>x", "<b>x"},
      {"one<br>two", "one\ntwo"},
      {"<uppercase>ab</uppercase>c", "ABc"},
      {"a < b > c", "a < b > c"},
      {"<color=nope>x</color>", "x"},
  };
  // One component takes all the cases in turn, so each set_text must also clear what the previous
  // text left behind.
  auto t = MakeText(u, "");
  for (const Case& c : cases) {
    t->set_text(c.in);
    EXPECT_EQ(t->GetParsedText(), c.parsed) << c.in;
  }
  t->set_text("one<br>two");
  EXPECT_EQ(t->textInfo().lineCount, 2);
  // The text itself is not set again: the switch alone must cause a new parse, in which the tag
  // counts as plain characters.
  t->set_richText(false);
  EXPECT_EQ(t->GetParsedText(), "one<br>two");
}

TEST(TextLayout, MeshColoursEditedAndPushed) {
  Ui u;
  auto t = MakeText(u, "ab");
  // Builds the mesh first, so that the colour arrays have entries for the loop to change.
  t->ForceMeshUpdate();
  // Must be a reference: the edits have to land in the component's own arrays, from which
  // UpdateVertexData copies to the canvas renderer.
  TMP_TextInfo& info = t->textInfo();
  for (auto& c : info.meshInfo[0].colors32) c = Color32(0, 0, 255, 128);
  t->UpdateVertexData(TMP_VertexDataUpdateFlags::Colors32);
  const auto& verts = t->canvasRenderer()->vertices();
  // Two letters of four vertices each; vertex 5 belongs to "b", so the push reached past the first
  // quad.
  ASSERT_EQ(verts.size(), 8u);
  EXPECT_EQ(verts[5].color.b, 255);
  EXPECT_EQ(verts[5].color.a, 128);
  t->ClearMesh();
  EXPECT_TRUE(t->canvasRenderer()->vertices().empty());
}

TEST(TextLayout, AutoSizingPicksTheLargestSizeThatFits) {
  Ui u;
  // Same width as before but only 30 high, too low for the three lines of 12 that size 10 needs.
  auto t = MakeText(u, kRich, Vector2(60, 30));
  t->set_enableAutoSizing(true);
  t->set_fontSizeMin(4);
  t->set_fontSizeMax(20);
  // At 10 the text needs 36; at 8 ("Hello brave " and "new world") two lines of 9.6.
  EXPECT_LE(t->textInfo().lineCount * 12 * t->fontSize() / 10, 30.0f);
  // Size 8 is known to fit: letters advance 4.8 and spaces 2.4, so "Hello brave" takes 50.4 of the
  // 60, and two lines take 19.2 of the 30. The result may therefore be larger, but not smaller.
  EXPECT_GE(t->fontSize(), 8.0f);
  EXPECT_FALSE(t->isTextOverflowing());
}

TEST(Layout, VerticalGroupStacksWithSpacingAndFitterSizesToText) {
  Ui u;
  auto column = u.Node("Column", Vector2(0, 0), Vector2(60, 300));
  auto group = column->AddComponent<VerticalLayoutGroup>();
  group->set_spacing(4);
  // Otherwise the spare height of the 300-high column would be shared out among the children, and
  // they would not keep the height of their text.
  group->set_childForceExpandHeight(false);
  // The third value is the top padding, as the expected top of 150 - 5 shows.
  group->set_padding(RectOffset{0, 0, 5, 0});
  auto t1 = u.Node("T1", Vector2(0, 0), Vector2(60, 10), column.get())->AddComponent<TextMeshProUGUI>();
  auto t2 = u.Node("T2", Vector2(0, 0), Vector2(60, 10), column.get())->AddComponent<TextMeshProUGUI>();
  t1->set_fontSize(10);
  t1->set_text(kRich);  // three lines: 36
  t2->set_fontSize(10);
  t2->set_text("one");  // 12
  // Runs the pending layout now; until then the children still have the height of 10 they were
  // made with.
  Canvas::ForceUpdateCanvases();
  const auto* r1 = t1->rectTransform();
  const auto* r2 = t2->rectTransform();
  EXPECT_FLOAT_EQ(r1->rect().height(), 36.0f);
  EXPECT_FLOAT_EQ(r2->rect().height(), 12.0f);
  // Tops at 150 - 5 and 150 - 5 - 36 - 4 in the column's space.
  EXPECT_FLOAT_EQ(r1->localPosition().y + r1->rect().yMax(), 145.0f);
  // Local position plus yMax is the top edge whatever the pivot is.
  EXPECT_FLOAT_EQ(r2->localPosition().y + r2->rect().yMax(), 105.0f);

  auto fitter = column->AddComponent<ContentSizeFitter>();
  fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // Applies the fitter at once: the column shrinks from 300 to its padding, both texts and the
  // spacing, 57 in all.
  LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetComponent<VerticalLayoutGroup>()->rectTransform());
  EXPECT_FLOAT_EQ(column->GetComponent<VerticalLayoutGroup>()->rectTransform()->rect().height(), 5 + 36 + 4 + 12.0f);
}

// Same source, size and rect as the wrapping test above, so both kinds of text must strip the tags
// and break the lines alike.
TEST(Layout, LegacyTextLaysOutLikeTheTextMesh) {
  Ui u;
  auto t = u.Node("Legacy", Vector2(0, 0), Vector2(60, 100))->AddComponent<Text>();
  t->set_fontSize(10);
  t->set_text(kRich);
  EXPECT_EQ(t->lineCount(), 3);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 36.0f);
}
