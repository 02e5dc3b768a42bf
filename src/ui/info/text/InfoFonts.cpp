/*
 * Both getters go through one helper, which asks the localized asset cache for the table's entry
 * on each call and takes it as a font; no font is kept here.
 */
#include "ui/info/text/InfoFonts.h"

#include "flow/minigame/LocalizedAssetCache.h"

#include "ui/tmp/TMP_FontAsset.h"

#include <string>

namespace orvane {

namespace {

engine::Ref<ui::TMP_FontAsset> Load(std::string_view key) {
    return LocalizedAssetCache::GetAsset(std::string(InfoFonts::FontTable), std::string(key)).As<ui::TMP_FontAsset>();
}

}  // namespace

engine::Ref<ui::TMP_FontAsset> InfoFonts::TextFont() { return Load(TextFontKey); }
engine::Ref<ui::TMP_FontAsset> InfoFonts::NumericFont() { return Load(NumericFontKey); }

}  // namespace orvane
