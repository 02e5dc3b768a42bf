/*
 * Gives each key and button a fixed number. The lookups in Input.cpp add an offset to the first
 * member of a run, so the letters, digits, function keys and mouse buttons must each stay
 * consecutive.
 */
#pragma once
#include <cstdint>

namespace engine {

// Keys and buttons of the classic input functions, numbered as the engine numbers them.
enum class KeyCode : int32_t {
  None = 0, Backspace = 8, Tab = 9, Clear = 12, Return = 13, Pause = 19, Escape = 27, Space = 32,
  Quote = 39, Comma = 44, Minus = 45, Period = 46, Slash = 47,
  // The digits and the letters below carry their ASCII codes, lower case for letters: Alpha7 is 55
  // and D is 100.
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash = 92, RightBracket = 93, BackQuote = 96,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod = 266, KeypadDivide = 267, KeypadMultiply = 268, KeypadMinus = 269, KeypadPlus = 270,
  KeypadEnter = 271, KeypadEquals = 272,
  UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276, Insert = 277, Home = 278, End = 279,
  PageUp = 280, PageDown = 281,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Numlock = 300, CapsLock = 301, ScrollLock = 302, RightShift = 303, LeftShift = 304, RightControl = 305,
  LeftControl = 306, RightAlt = 307, LeftAlt = 308, RightCommand = 309, LeftCommand = 310,
  LeftWindows = 311, RightWindows = 312, AltGr = 313, Print = 316, Menu = 319,
  // Mouse6 comes out as 329, directly before JoystickButton0, so a mouse index above 6 would name
  // a joystick button.
  Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
  JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
};

}  // namespace engine
