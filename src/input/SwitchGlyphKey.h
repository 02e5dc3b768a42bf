#pragma once

#include <cstdint>

namespace orvane {

// The controls of a Switch Pro controller that glyph components show (InputDeviceQuery::GetSwitchControl).
enum class SwitchGlyphKey : int32_t {
    Dpad = 0, DpadUp = 1, DpadDown = 2, DpadLeft = 3, DpadRight = 4,
    LeftStick = 5, LeftStickUp = 6, LeftStickDown = 7, LeftStickLeft = 8, LeftStickRight = 9,
    RightStick = 10, RightStickUp = 11, RightStickDown = 12, RightStickLeft = 13, RightStickRight = 14,
    A = 15, B = 16, X = 17, Y = 18,
    L = 19, R = 20, ZL = 21, ZR = 22, Minus = 23, Plus = 24, Home = 25,
};

}  // namespace orvane
