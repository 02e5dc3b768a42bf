#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace engine {

// Colours from HTML colour texts.
class ColorUtility {
public:
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; alpha 1 when absent).
    // False, with the colour unchanged, for any other text.
    static bool TryParseHtmlString(std::string_view text, Color& colour);
};

}  // namespace engine
