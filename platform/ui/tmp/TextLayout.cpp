/*
 * Turns UTF-8 text with optional rich-text tags into positioned characters, line records and one
 * quad mesh. Parse decodes the bytes, consumes tags and yields characters that carry their colour
 * and source position. Layout scales the font metrics, splits the characters into lines, then
 * places each line and emits four vertices and six indices per visible character. Measure runs
 * both without wrapping and keeps just the sizes. No layout state is held between calls, so one
 * Parse result can be laid out again at other sizes.
 */
#include "ui/tmp/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ui {

using engine::Color32;
using engine::Vector3;

namespace {

struct Decoded {
  char32_t c;
  // Both count source bytes, not characters, so a result can be traced back into the UTF-8 string.
  int index, length;
};

// The lead byte gives the length and the top bits, and each continuation byte adds six more. E2 82
// AC starts as 2 with length 3, becomes 0x82, then 0x20AC, the euro sign. Malformed bytes become
// U+FFFD.
std::vector<Decoded> Decode(std::string_view s) {
  std::vector<Decoded> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 1;
    char32_t c = b;
    if (b >= 0xF8 || (b >= 0x80 && b < 0xC0)) {
      c = U'\uFFFD';  // not a lead byte
    } else if (b >= 0xF0) {
      len = 4;
      c = b & 0x07;
    } else if (b >= 0xE0) {
      len = 3;
      c = b & 0x0F;
    } else if (b >= 0xC0) {
      len = 2;
      c = b & 0x1F;
    }
    if (len > 1) {
      // A sequence cut off by the end of the string consumes one byte, and the rest is decoded
      // separately.
      if (i + len > s.size()) {
        len = 1;
        c = U'\uFFFD';
      } else {
        for (int k = 1; k < len; ++k) {
          const auto cb = static_cast<unsigned char>(s[i + k]);
          if ((cb & 0xC0) != 0x80) {
            // Falling back to one byte keeps the byte that broke the sequence: C3 41 gives U+FFFD
            // and then 'A'.
            len = 1;
            c = U'\uFFFD';
            break;
          }
          c = (c << 6) | (cb & 0x3F);
        }
      }
    }
    out.push_back(Decoded{c, static_cast<int>(i), len});
    i += len;
  }
  return out;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a name in lower case or # with 3, 4, 6 or 8 hex digits, optionally quoted. On failure it
// returns false and leaves out unchanged.
bool ParseColor(std::string v, Color32& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
  static const std::array<std::pair<const char*, Color32>, 9> named{{
      {"red", Color32(255, 0, 0, 255)},
      {"green", Color32(0, 255, 0, 255)},
      {"blue", Color32(0, 0, 255, 255)},
      {"white", Color32(255, 255, 255, 255)},
      {"black", Color32(0, 0, 0, 255)},
      {"yellow", Color32(255, 255, 0, 255)},
      {"orange", Color32(255, 128, 0, 255)},
      {"purple", Color32(160, 32, 240, 255)},
      {"grey", Color32(128, 128, 128, 255)},
  }};
  for (const auto& [name, c] : named)
    if (v == name) {
      out = c;
      return true;
    }
  if (v.empty() || v[0] != '#') return false;
  const std::string h = v.substr(1);
  for (char ch : h)
    if (Hex(ch) < 0) return false;
  auto byte = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 16 + Hex(h[i + 1])); };
  // Multiplying by 17 repeats the digit, so #F80 gives 255, 136, 0, the same as #FF8800.
  auto nib = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 17); };
  switch (h.size()) {
    case 3: out = Color32(nib(0), nib(1), nib(2), 255); return true;
    case 4: out = Color32(nib(0), nib(1), nib(2), nib(3)); return true;
    case 6: out = Color32(byte(0), byte(2), byte(4), 255); return true;
    case 8: out = Color32(byte(0), byte(2), byte(4), byte(6)); return true;
    default: return false;
  }
}

// Decides whether a tag disappears from the output. Names listed here are consumed even where
// Parse gives them no effect, such as "b"; an unlisted tag is shown as ordinary text.
bool KnownTag(const std::string& name) {
  static const std::array<const char*, 38> tags{
      "b", "i", "u", "s", "color", "alpha", "size", "font", "material", "align", "cspace", "line-height",
      "line-indent", "link", "lowercase", "uppercase", "smallcaps", "allcaps", "mark", "mspace", "nobr", "noparse",
      "page", "pos", "rotate", "space", "sprite", "style", "sub", "sup", "voffset", "width", "indent", "margin",
      "gradient", "br", "strikethrough", "font-weight"};
  return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return name == t; });
}

char32_t ChangeCase(char32_t c, int mode) {
  // Only ASCII is converted; this also keeps the argument within the range std::toupper and
  // std::tolower accept.
  if (c > 127) return c;
  if (mode == 1) return static_cast<char32_t>(std::toupper(static_cast<int>(c)));
  if (mode == 2) return static_cast<char32_t>(std::tolower(static_cast<int>(c)));
  return c;
}

}  // namespace

// Layout relies on this for three things: where a line may break, what is left out at the end of a
// line's width, and which characters get no quad.
bool TextLayout::IsWhiteSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u200B' ||
         c == U'\u3000';
}

std::u32string TextLayout::FromUtf8(std::string_view s) {
  std::u32string out;
  for (const Decoded& d : Decode(s)) out.push_back(d.c);
  return out;
}

std::string TextLayout::ToUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::vector<TextLayout::ParsedChar> TextLayout::Parse(std::string_view text, bool richText, Color32 baseColor) {
  const std::vector<Decoded> src = Decode(text);
  std::vector<ParsedChar> out;
  // The base colour sits at the bottom and is never popped, so colors.back() is always valid.
  std::vector<Color32> colors{baseColor};
  std::vector<uint8_t> alphas;
  int caseMode = 0;
  bool noparse = false;
  auto current = [&] {
    Color32 c = colors.back();
    // An open alpha tag overrides the alpha of whatever colour is current, including one opened
    // after it.
    if (!alphas.empty()) c.a = alphas.back();
    return c;
  };
  for (size_t i = 0; i < src.size(); ++i) {
    const Decoded& d = src[i];
    if (richText && d.c == U'<') {
      // A tag runs to the next '>' with no '<' in between.
      size_t j = i + 1;
      while (j < src.size() && src[j].c != U'>' && src[j].c != U'<') ++j;
      // Without a closing '>' the '<' is not a tag and is emitted below as a plain character, as
      // in "a < b".
      if (j < src.size() && src[j].c == U'>') {
        std::u32string body;
        for (size_t k = i + 1; k < j; ++k) body.push_back(src[k].c);
        const std::string tag = ToUtf8(body);
        const bool closing = !tag.empty() && tag[0] == '/';
        std::string nameAndValue = closing ? tag.substr(1) : tag;
        std::string name = nameAndValue, value;
        if (const size_t eq = nameAndValue.find('='); eq != std::string::npos) {
          name = nameAndValue.substr(0, eq);
          value = nameAndValue.substr(eq + 1);
        } else if (const size_t sp = nameAndValue.find(' '); sp != std::string::npos) {
          name = nameAndValue.substr(0, sp);
        }
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        bool handled = false;
        // Inside noparse only the closing noparse tag is recognized; other tags come out as text.
        if (noparse) {
          handled = closing && name == "noparse";
          if (handled) noparse = false;
        } else if (!closing && !name.empty() && name[0] == '#') {
          Color32 c;
          // The shorthand form pushes onto the same stack as a color tag, so a closing color tag
          // ends it.
          if ((handled = ParseColor(tag, c))) colors.push_back(c);
        } else if (KnownTag(name)) {
          handled = true;
          if (name == "color") {
            Color32 c;
            if (closing) {
              if (colors.size() > 1) colors.pop_back();
            } else if (ParseColor(value, c)) {
              colors.push_back(c);
            }
          } else if (name == "alpha") {
            if (closing) {
              if (!alphas.empty()) alphas.pop_back();
            } else if (value.size() == 3 && value[0] == '#' && Hex(value[1]) >= 0 && Hex(value[2]) >= 0) {
              alphas.push_back(static_cast<uint8_t>(Hex(value[1]) * 16 + Hex(value[2])));
            }
          } else if (name == "br" && !closing) {
            // The line break stands for the whole tag in the source: in "a<br>b" it gets index 1
            // and length 4.
            out.push_back(ParsedChar{U'\n', d.index, src[j].index + 1 - d.index, current()});
          } else if (name == "noparse" && !closing) {
            noparse = true;
          } else if (name == "uppercase" || name == "allcaps") {
            // The case mode is a single value, not a stack, so any closing case tag returns to
            // unchanged case.
            caseMode = closing ? 0 : 1;
          } else if (name == "lowercase") {
            caseMode = closing ? 0 : 2;
          }
        }
        if (handled) {
          // Moves to the '>' so that the loop's increment continues with the character after the
          // tag.
          i = j;
          continue;
        }
      }
    }
    out.push_back(ParsedChar{ChangeCase(d.c, caseMode), d.index, d.length, current()});
  }
  return out;
}

TextLayout::Result TextLayout::Layout(const std::vector<ParsedChar>& chars, const Settings& s, TMP_TextInfo& out) {
  // Clear empties the meshes but keeps their number, and meshInfo[0] below needs at least one to
  // exist.
  out.Clear();
  const engine::Ref<TMP_FontAsset> font = s.font ? s.font : TMP_FontAsset::defaultFontAsset();
  const FaceInfo& face = font->faceInfo();
  // Metrics are given at the face's point size: size 36 on a 10 point face scales by 3.6. A point
  // size of zero or less yields 0 instead of a division by zero.
  const float scale = face.pointSize > 0 ? s.fontSize / face.pointSize : 0.0f;
  // Line and character spacing are hundredths of the font size, so a spacing of 5 at size 36 adds
  // 1.8.
  const float lineHeight = face.lineHeight * scale + s.lineSpacing * 0.01f * s.fontSize;
  const float ascender = face.ascentLine * scale;
  const float descender = face.descentLine * scale;
  const float width = s.rect.width() - s.margin.x - s.margin.z;
  const float height = s.rect.height() - s.margin.y - s.margin.w;
  // With no width left after the margins, wrapping is off; otherwise each character would get its
  // own line.
  const bool wrap = s.wordWrapping && width > 0;
  auto advance = [&](char32_t c) {
    const float a = font->GlyphAdvance(c) * scale;
    return c == U'\n' ? 0.0f : a + s.characterSpacing * 0.01f * s.fontSize;
  };

  // Lines as ranges of characters; every character belongs to one line.
  struct Range {
    int first, last;
  };
  std::vector<Range> lines;
  const int n = static_cast<int>(chars.size());
  int start = 0, lastSpace = -1, i = 0;
  float x = 0;
  while (i < n) {
    const char32_t c = chars[i].c;
    if (c == U'\n') {
      // The newline belongs to the line it ends, so each character keeps a line number.
      lines.push_back({start, i});
      start = i + 1;
      x = 0;
      lastSpace = -1;
      ++i;
      continue;
    }
    const float adv = advance(c);
    // Whitespace never starts a new line by itself, and i > start lets a character wider than the
    // line stand alone, which guarantees progress. The tolerance absorbs rounding when a line fits
    // exactly.
    if (wrap && !IsWhiteSpace(c) && i > start && x + adv > width + 0.001f) {
      // Breaks after the last whitespace if the line has one, else before the current character.
      // With advances of 6 and 3 for the space, "aa bb" in a width of 20 reaches 21 at the first
      // b, so the lines are 0 to 2 and 3 to 4.
      if (lastSpace >= start) {
        lines.push_back({start, lastSpace});
        start = lastSpace + 1;
      } else {
        lines.push_back({start, i - 1});
        start = i;
      }
      x = 0;
      lastSpace = -1;
      // Goes back to the new line's first character, so the part of the word already passed is
      // measured again.
      i = start;
      continue;
    }
    if (IsWhiteSpace(c)) lastSpace = i;
    x += adv;
    ++i;
  }
  // A trailing newline opens no further line, and empty text has no lines and a height of 0.
  if (start < n) lines.push_back({start, n - 1});

  Result result;
  result.blockHeight = static_cast<float>(lines.size()) * lineHeight;
  float top = s.rect.yMax() - s.margin.y;
  // y grows upwards, so lowering top moves the block down: 40 high in 100, it drops by 30. A block
  // taller than the space gives a negative difference and sticks out at both ends.
  if (s.vAlign == VAlign::Middle) top -= (height - result.blockHeight) * 0.5f;
  else if (s.vAlign == VAlign::Bottom) top -= height - result.blockHeight;
  const float left = s.rect.xMin() + s.margin.x;

  out.characterInfo.resize(chars.size());
  out.characterCount = n;
  out.lineCount = static_cast<int>(lines.size());
  out.lineInfo.resize(lines.size());
  TMP_MeshInfo& mesh = out.meshInfo[0];
  int visible = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Range r = lines[li];
    float lineWidth = 0, run = 0;
    for (int k = r.first; k <= r.last; ++k) {
      run += advance(chars[k].c);
      // Recorded only at non-whitespace, so trailing spaces do not shift centred or right-aligned
      // lines, while inner spaces count.
      if (!IsWhiteSpace(chars[k].c)) lineWidth = run;
    }
    result.maxLineWidth = std::max(result.maxLineWidth, lineWidth);
    float lx = left;
    if (s.hAlign == HAlign::Center) lx += (width - lineWidth) * 0.5f;
    else if (s.hAlign == HAlign::Right) lx += width - lineWidth;
    const float baseline = top - ascender - static_cast<float>(li) * lineHeight;
    TMP_LineInfo& line = out.lineInfo[li];
    line.firstCharacterIndex = r.first;
    line.lastCharacterIndex = r.last;
    line.characterCount = r.last - r.first + 1;
    // Marks that no visible character has been seen; replaced by the line's first index below if
    // none turns up.
    line.firstVisibleCharacterIndex = -1;
    line.lineHeight = lineHeight;
    line.ascender = baseline + ascender;
    line.baseline = baseline;
    line.descender = baseline + descender;
    line.width = width;
    line.length = lineWidth;
    bool inWord = false;
    for (int k = r.first; k <= r.last; ++k) {
      const ParsedChar& pc = chars[k];
      TMP_CharacterInfo& ci = out.characterInfo[k];
      const float adv = advance(pc.c);
      ci.character = pc.c;
      ci.index = pc.index;
      ci.stringLength = pc.length;
      ci.lineNumber = static_cast<int>(li);
      ci.pointSize = s.fontSize;
      ci.scale = scale;
      ci.origin = lx;
      ci.xAdvance = lx + adv;
      ci.baseLine = baseline;
      ci.ascender = baseline + ascender;
      ci.descender = baseline + descender;
      ci.topLeft = Vector3(lx, ci.ascender, 0);
      ci.bottomLeft = Vector3(lx, ci.descender, 0);
      ci.topRight = Vector3(lx + adv, ci.ascender, 0);
      ci.bottomRight = Vector3(lx + adv, ci.descender, 0);
      ci.color = pc.color;
      // The limit counts whitespace too: with a limit of 3, "a bc" shows a and b. Hidden
      // characters still take part in wrapping and in the measured sizes, so revealing text does
      // not move it.
      ci.isVisible = !IsWhiteSpace(pc.c) && k < s.maxVisibleCharacters;
      lx += adv;
      if (IsWhiteSpace(pc.c)) {
        if (pc.c != U'\n') {
          ++out.spaceCount;
          ++line.spaceCount;
        }
        inWord = false;
      } else {
        if (!inWord) {
          ++out.wordCount;
          ++line.wordCount;
        }
        inWord = true;
      }
      if (!ci.isVisible) continue;
      if (line.firstVisibleCharacterIndex < 0) line.firstVisibleCharacterIndex = k;
      line.lastVisibleCharacterIndex = k;
      ++line.visibleCharacterCount;
      // Four vertices per visible character make this the start of its quad. Characters without a
      // quad keep 0, so isVisible must be checked first.
      ci.vertexIndex = visible * 4;
      for (const Vector3& v : {ci.bottomLeft, ci.topLeft, ci.topRight, ci.bottomRight}) {
        mesh.vertices.push_back(v);
        mesh.colors32.push_back(ci.color);
      }
      mesh.uvs0.insert(mesh.uvs0.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
      const int b = visible * 4;
      // Corners run bottom left, top left, top right, bottom right, and the two triangles share a
      // diagonal. The third visible character has b = 8 and gets 8, 9, 10 and 10, 11, 8.
      mesh.triangles.insert(mesh.triangles.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
      ++visible;
    }
    if (line.firstVisibleCharacterIndex < 0) line.firstVisibleCharacterIndex = r.first;
  }
  mesh.vertexCount = visible * 4;
  out.pageCount = out.lineCount > 0 ? 1 : 0;
  return result;
}

// Works on a copy of the settings with wrapping off, so lines end only at explicit breaks and
// maxLineWidth is the width the text needs. The positioned characters are discarded.
TextLayout::Result TextLayout::Measure(std::string_view text, const Settings& settings) {
  Settings s = settings;
  s.wordWrapping = false;
  TMP_TextInfo info;
  return Layout(Parse(text, s.richText, s.color), s, info);
}

}  // namespace ui
