#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace ui {
class TMP_FontAsset;
}

namespace orvane {

// The localized fonts of the information pages' values: one for texts, one for numbers. Each lives
// in the asset table FontTable under its key.
class InfoFonts {
public:
    static constexpr std::string_view FontTable = "UiFont";
    static constexpr std::string_view TextFontKey = "TextFont";
    static constexpr std::string_view NumericFontKey = "NumericFont";

    // None when the asset is missing or does not load.
    static engine::Ref<ui::TMP_FontAsset> TextFont();
    static engine::Ref<ui::TMP_FontAsset> NumericFont();
};

}  // namespace orvane
