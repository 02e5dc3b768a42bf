/*
 * Builds a keyboard whose key controls sit in an array indexed by Key value, with the combined
 * modifiers and anyKey computed from them on reading. The constructor creates the key controls
 * first, because the modifier controls capture pointers to them. One process-wide pointer holds
 * the current keyboard, and removal or destruction clears it only if it still points here.
 */
#include "inputsys/Keyboard.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace inputsys {

namespace {

Keyboard*& CurrentKeyboard() {
  static Keyboard* k = nullptr;
  return k;
}

// Entries must follow the order of Key, one per value: Key::Space is 1 and kNames[1] is "space". A
// missing entry would shift the later names and leave a null pointer at the end, from which the
// constructor would build a std::string.
constexpr const char* kNames[kKeyCount] = {
    "", "space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash",
    "leftBracket", "rightBracket", "minus", "equals",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "leftShift", "rightShift", "leftAlt", "rightAlt", "leftCtrl", "rightCtrl", "leftMeta", "rightMeta",
    "contextMenu", "escape", "leftArrow", "rightArrow", "upArrow", "downArrow", "backspace", "pageDown", "pageUp",
    "home", "end", "insert", "delete", "capsLock", "numLock", "printScreen", "scrollLock", "pause", "numpadEnter",
    "numpadDivide", "numpadMultiply", "numpadPlus", "numpadMinus", "numpadPeriod", "numpadEquals",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "OEM1", "OEM2", "OEM3", "OEM4", "OEM5"};

}  // namespace

const char* Keyboard::KeyName(Key key) {
  const auto i = static_cast<int32_t>(key);
  // A key out of range yields an empty name here, whereas operator[] throws.
  return i > 0 && i < kKeyCount ? kNames[i] : "";
}

Keyboard::Keyboard() : InputDevice({"Keyboard"}) {
  anyKey_ = AddChild<ButtonControl>("anyKey", "Any Key");
  for (int32_t i = 1; i < kKeyCount; ++i) {
    const std::string n = kNames[i];
    // A one-character name is displayed in upper case: "a" becomes "A", while "1" stays "1".
    std::string display = n.size() == 1 ? std::string(1, static_cast<char>(std::toupper(n[0]))) : std::string{};
    keys_[i] = AddChild<KeyControl>(n, static_cast<Key>(i), display);
  }
  auto either = [this](const char* name, Key a, Key b) {
    auto* c = AddChild<ButtonControl>(name);
    KeyControl* ka = keys_[static_cast<int>(a)];
    KeyControl* kb = keys_[static_cast<int>(b)];
    // The larger of the two values wins, so the control stays down until both keys are up. A write
    // goes to the first key alone: queueing 1 on shift presses leftShift.
    c->Derive(
        [ka, kb](bool prev) {
          return prev ? std::max(ka->ReadValueFromPreviousFrame(), kb->ReadValueFromPreviousFrame())
                      : std::max(ka->ReadValue(), kb->ReadValue());
        },
        [ka](float v) { ka->QueueValue({v, 0.0f}); });
    return c;
  };
  shift_ = either("shift", Key::LeftShift, Key::RightShift);
  ctrl_ = either("ctrl", Key::LeftCtrl, Key::RightCtrl);
  alt_ = either("alt", Key::LeftAlt, Key::RightAlt);
  anyKey_->Derive(
      [this](bool prev) {
        float m = 0.0f;
        // Starts at 1 because keys_[0], the slot of Key::None, stays null.
        for (int32_t i = 1; i < kKeyCount; ++i)
          m = std::max(m, prev ? keys_[i]->ReadValueFromPreviousFrame() : keys_[i]->ReadValue());
        return m;
      },
      [](float) { throw std::invalid_argument("anyKey is read-only"); });
}

Keyboard::~Keyboard() {
  if (CurrentKeyboard() == this) CurrentKeyboard() = nullptr;
}

Keyboard* Keyboard::current() { return CurrentKeyboard(); }
void Keyboard::MakeCurrent() { CurrentKeyboard() = this; }
void Keyboard::OnRemoved() {
  if (CurrentKeyboard() == this) CurrentKeyboard() = nullptr;
}

KeyControl& Keyboard::operator[](Key key) const {
  const auto i = static_cast<int32_t>(key);
  if (i <= 0 || i >= kKeyCount) throw std::out_of_range("no key " + std::to_string(i) + " on the keyboard");
  return *keys_[i];
}

}  // namespace inputsys
