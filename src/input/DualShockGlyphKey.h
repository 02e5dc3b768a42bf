#pragma once

#include <cstdint>

namespace orvane {

// The controls of a DualShock pad that glyph components show (InputDeviceQuery::GetDualShockControl).
enum class DualShockGlyphKey : int32_t {
    Dpad = 0, DpadUp = 1, DpadDown = 2, DpadLeft = 3, DpadRight = 4,
    LeftStick = 5, LeftStickUp = 6, LeftStickDown = 7, LeftStickLeft = 8, LeftStickRight = 9,
    RightStick = 10, RightStickUp = 11, RightStickDown = 12, RightStickLeft = 13, RightStickRight = 14,
    Triangle = 15, Circle = 16, Cross = 17, Square = 18,
    L1 = 19, R1 = 20, L2 = 21, R2 = 22, Share = 23, Options = 24,
};

}  // namespace orvane
