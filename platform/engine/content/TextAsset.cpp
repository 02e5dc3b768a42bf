/*
 * Turns stored bytes into UTF-8 by their byte-order mark. DecodeText strips the mark and picks a
 * decoder, which assembles code points and passes them to AppendUtf8; bytes without a known mark
 * are copied unchanged, with no UTF-8 check.
 */
#include "engine/content/TextAsset.h"

#include <cstdint>

namespace engine {

namespace {
void AppendUtf8(std::string& out, uint32_t cp) {
  // Surrogates and values past the Unicode range have no UTF-8 form, so U+FFFD stands in.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string FromUtf16(std::string_view b, bool bigEndian) {
  std::string out;
  auto unit = [&](size_t i) -> uint32_t {
    const auto a = static_cast<uint8_t>(b[i]), c = static_cast<uint8_t>(b[i + 1]);
    return bigEndian ? (a << 8 | c) : (c << 8 | a);
  };
  // An odd last byte is dropped.
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      const uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its
        // partner skips this and comes out as U+FFFD.
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, u);
  }
  return out;
}

std::string FromUtf32(std::string_view b, bool bigEndian) {
  std::string out;
  for (size_t i = 0; i + 3 < b.size(); i += 4) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) {
      const auto byte = static_cast<uint8_t>(b[i + (bigEndian ? k : 3 - k)]);
      u = u << 8 | byte;
    }
    AppendUtf8(out, u);
  }
  return out;
}
}  // namespace

std::string TextAsset::DecodeText(std::string_view b) {
  if (b.starts_with("\xEF\xBB\xBF")) return std::string(b.substr(3));
  // Must come before the UTF-16 test, since FF FE also begins this mark. The explicit length keeps
  // the zero bytes, at which a plain literal would end.
  if (b.starts_with(std::string_view("\xFF\xFE\x00\x00", 4))) return FromUtf32(b.substr(4), false);
  if (b.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))) return FromUtf32(b.substr(4), true);
  if (b.starts_with("\xFF\xFE")) return FromUtf16(b.substr(2), false);
  if (b.starts_with("\xFE\xFF")) return FromUtf16(b.substr(2), true);
  return std::string(b);
}

}  // namespace engine
