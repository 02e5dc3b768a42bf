/*
 * Picks the advance of a character and builds the shared fallback font on first request.
 */
#include "ui/tmp/TMP_FontAsset.h"

#include "engine/core/TypeRegistry.h"

// Loadable as a data asset (a localized font, for one).
ENGINE_REGISTER_TYPE_NAMED(ui::TMP_FontAsset, TMP_FontAsset)

namespace ui {

float TMP_FontAsset::GlyphAdvance(char32_t c) const {
  // A character's own advance wins, even over the space, tab and zero-width rules below.
  if (auto it = advances_.find(c); it != advances_.end()) return it->second;
  if (c == U' ' || c == U'\u00A0') return spaceAdvance_;
  if (c == U'\t') return spaceAdvance_ * 4;
  if (c == U'\n' || c == U'\r' || c == U'\u200B') return 0;
  return defaultAdvance_;
}

engine::Ref<TMP_FontAsset> TMP_FontAsset::defaultFontAsset() {
  // The static reference keeps one font for all callers, so changing its metrics affects each of
  // them.
  static engine::Ref<TMP_FontAsset> font;
  if (!font) {
    font = engine::ScriptableObject::CreateInstance<TMP_FontAsset>();
    font->set_name("Default Font Asset");
  }
  return font;
}

}  // namespace ui
