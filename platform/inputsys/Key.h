/*
 * Numbers the keys consecutively from zero, so that a key's value can index tables of kKeyCount
 * entries.
 */
#pragma once
#include <cstdint>

namespace inputsys {

// Keyboard keys, numbered as the input system numbers them.
enum class Key : int32_t {
  None = 0, Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket,
  RightBracket, Minus, Equals,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // Digit0 comes after Digit9, so offsets from Digit1 cover 1 to 9 and zero needs its own case.
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta, ContextMenu, Escape,
  LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End, Insert, Delete, CapsLock,
  NumLock, PrintScreen, ScrollLock, Pause, NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus,
  NumpadPeriod, NumpadEquals, Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8,
  Numpad9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, OEM1, OEM2, OEM3, OEM4, OEM5,
  // Aliases repeat existing values, so they take no table slot.
  AltGr = RightAlt,
  LeftWindows = LeftMeta, RightWindows = RightMeta, LeftCommand = LeftMeta, RightCommand = RightMeta,
  LeftApple = LeftMeta, RightApple = RightMeta,
};

// Holds only while OEM5 has the highest value; a key added after it would fall outside the tables.
inline constexpr int32_t kKeyCount = static_cast<int32_t>(Key::OEM5) + 1;

}  // namespace inputsys
