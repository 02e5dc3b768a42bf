#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "ui/tmp/TMP_FontAsset.h"
#include "ui/tmp/TMP_TextInfo.h"

namespace ui {

// The deterministic text layout behind the text components: rich-text tags are parsed out (colour
// and alpha tags colour the characters, <br> breaks the line, <noparse> shows tags as text, case
// tags change letters, other known tags are dropped), then the characters are set on lines with
// the font's fixed advances, breaking at spaces (or inside a word longer than the line).
class TextLayout {
 public:
  struct ParsedChar {
    char32_t c;
    int index;
    int length;
    engine::Color32 color;
  };
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };
  struct Settings {
    engine::Ref<TMP_FontAsset> font;
    float fontSize = 36;
    float characterSpacing = 0;  // em / 100 added to every advance
    float lineSpacing = 0;       // em / 100 added to every line
    bool wordWrapping = true;
    bool richText = true;
    engine::Rect rect;
    engine::Vector4 margin;  // left, top, right, bottom
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    int maxVisibleCharacters = 99999;
    engine::Color32 color{255, 255, 255, 255};
  };
  struct Result {
    float blockHeight = 0;   // lines times line height
    float maxLineWidth = 0;  // the widest line without trailing spaces
  };

  static std::vector<ParsedChar> Parse(std::string_view text, bool richText, engine::Color32 baseColor);
  static Result Layout(const std::vector<ParsedChar>& chars, const Settings& settings, TMP_TextInfo& out);
  // The text's size with no width limit: widest line and block height, without margins.
  static Result Measure(std::string_view text, const Settings& settings);
  static std::string ToUtf8(const std::u32string& s);
  static std::u32string FromUtf8(std::string_view s);
  static bool IsWhiteSpace(char32_t c);
};

}  // namespace ui
