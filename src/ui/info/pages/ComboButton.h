#pragma once

#include <cstdint>

namespace orvane {

// A button of a skill's input sequence, as the input glyph widgets number them.
enum class ComboButton : int32_t {
    None = 0,
    Attack = 2,
    Special = 3,
    Modifier = 9,
};

}  // namespace orvane
