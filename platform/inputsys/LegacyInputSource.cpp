// The input-system stand-in's devices as the engine's classic input source: key codes read the
// current keyboard, mouse and gamepad, and the touches, the mouse and the accelerometer their current devices.
#include <optional>

#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "inputsys/Accelerometer.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Touchscreen.h"

namespace inputsys {

namespace {

using engine::KeyCode;

// The control of a key code on the current devices; null when there is none.
ButtonControl* ControlOf(KeyCode code) {
  // The integer form is for the offset arithmetic below.
  const auto c = static_cast<int32_t>(code);
  if (code >= KeyCode::Mouse0 && code <= KeyCode::Mouse6) {
    Mouse* m = Mouse::current();
    if (!m) return nullptr;
    // Offset 3 is the back button and 4 the forward button, while MouseButton numbers Forward 3
    // and Back 4, so the offset cannot simply be cast to MouseButton.
    switch (c - static_cast<int32_t>(KeyCode::Mouse0)) {
      case 0: return &m->leftButton();
      case 1: return &m->rightButton();
      case 2: return &m->middleButton();
      case 3: return &m->backButton();
      case 4: return &m->forwardButton();
      default: return nullptr;
    }
  }
  if (code >= KeyCode::JoystickButton0 && code <= KeyCode::JoystickButton9) {
    Gamepad* g = Gamepad::current();
    if (!g) return nullptr;
    // Indexed by the offset from JoystickButton0, so offset 4 is LeftShoulder. The range check
    // above keeps the index inside the table, so widening that range means adding entries here.
    static constexpr GamepadButton kOrder[] = {
        GamepadButton::South, GamepadButton::East, GamepadButton::West,
        GamepadButton::North, GamepadButton::LeftShoulder, GamepadButton::RightShoulder,
        GamepadButton::Select, GamepadButton::Start, GamepadButton::LeftStick,
        GamepadButton::RightStick};
    return &(*g)[kOrder[c - static_cast<int32_t>(KeyCode::JoystickButton0)]];
  }
  // Codes outside the two ranges above are looked up on the keyboard, and those without a matching
  // key end as null.
  Keyboard* k = Keyboard::current();
  if (!k) return nullptr;
  Key key = Key::None;
  // Ranges that run in the same order in both enums are mapped by offset: KeyCode::C lies 2 after
  // KeyCode::A and so becomes Key::A + 2, which is Key::C. Alpha0 is handled apart because Digit0
  // follows Digit9 in Key. Reordering either enum inside these ranges would silently map to the
  // wrong keys.
  if (code >= KeyCode::A && code <= KeyCode::Z) key = static_cast<Key>(static_cast<int32_t>(Key::A) + c - static_cast<int32_t>(KeyCode::A));
  else if (code >= KeyCode::Alpha1 && code <= KeyCode::Alpha9) key = static_cast<Key>(static_cast<int32_t>(Key::Digit1) + c - static_cast<int32_t>(KeyCode::Alpha1));
  else if (code == KeyCode::Alpha0) key = Key::Digit0;
  else if (code >= KeyCode::Keypad0 && code <= KeyCode::Keypad9) key = static_cast<Key>(static_cast<int32_t>(Key::Numpad0) + c - static_cast<int32_t>(KeyCode::Keypad0));
  else if (code >= KeyCode::F1 && code <= KeyCode::F12) key = static_cast<Key>(static_cast<int32_t>(Key::F1) + c - static_cast<int32_t>(KeyCode::F1));
  else {
    // The remaining keys are matched one by one, without relying on the numbering of either enum.
    switch (code) {
      case KeyCode::Backspace: key = Key::Backspace; break;
      case KeyCode::Tab: key = Key::Tab; break;
      case KeyCode::Return: key = Key::Enter; break;
      case KeyCode::Pause: key = Key::Pause; break;
      case KeyCode::Escape: key = Key::Escape; break;
      case KeyCode::Space: key = Key::Space; break;
      case KeyCode::Quote: key = Key::Quote; break;
      case KeyCode::Comma: key = Key::Comma; break;
      case KeyCode::Minus: key = Key::Minus; break;
      case KeyCode::Period: key = Key::Period; break;
      case KeyCode::Slash: key = Key::Slash; break;
      case KeyCode::Semicolon: key = Key::Semicolon; break;
      case KeyCode::Equals: key = Key::Equals; break;
      case KeyCode::LeftBracket: key = Key::LeftBracket; break;
      case KeyCode::Backslash: key = Key::Backslash; break;
      case KeyCode::RightBracket: key = Key::RightBracket; break;
      case KeyCode::BackQuote: key = Key::Backquote; break;
      case KeyCode::Delete: key = Key::Delete; break;
      case KeyCode::KeypadPeriod: key = Key::NumpadPeriod; break;
      case KeyCode::KeypadDivide: key = Key::NumpadDivide; break;
      case KeyCode::KeypadMultiply: key = Key::NumpadMultiply; break;
      case KeyCode::KeypadMinus: key = Key::NumpadMinus; break;
      case KeyCode::KeypadPlus: key = Key::NumpadPlus; break;
      case KeyCode::KeypadEnter: key = Key::NumpadEnter; break;
      case KeyCode::KeypadEquals: key = Key::NumpadEquals; break;
      case KeyCode::UpArrow: key = Key::UpArrow; break;
      case KeyCode::DownArrow: key = Key::DownArrow; break;
      case KeyCode::RightArrow: key = Key::RightArrow; break;
      case KeyCode::LeftArrow: key = Key::LeftArrow; break;
      case KeyCode::Insert: key = Key::Insert; break;
      case KeyCode::Home: key = Key::Home; break;
      case KeyCode::End: key = Key::End; break;
      case KeyCode::PageUp: key = Key::PageUp; break;
      case KeyCode::PageDown: key = Key::PageDown; break;
      case KeyCode::Numlock: key = Key::NumLock; break;
      case KeyCode::CapsLock: key = Key::CapsLock; break;
      case KeyCode::ScrollLock: key = Key::ScrollLock; break;
      case KeyCode::RightShift: key = Key::RightShift; break;
      case KeyCode::LeftShift: key = Key::LeftShift; break;
      case KeyCode::RightControl: key = Key::RightCtrl; break;
      case KeyCode::LeftControl: key = Key::LeftCtrl; break;
      // Both codes name one physical control, just as Key::AltGr is an alias of Key::RightAlt.
      case KeyCode::RightAlt: case KeyCode::AltGr: key = Key::RightAlt; break;
      case KeyCode::LeftAlt: key = Key::LeftAlt; break;
      // The Command and Windows codes share the meta key of their side.
      case KeyCode::RightCommand: case KeyCode::RightWindows: key = Key::RightMeta; break;
      case KeyCode::LeftCommand: case KeyCode::LeftWindows: key = Key::LeftMeta; break;
      case KeyCode::Print: key = Key::PrintScreen; break;
      case KeyCode::Menu: key = Key::ContextMenu; break;
      default: break;
    }
  }
  // None has to be caught here, because the keyboard's operator[] throws for it.
  return key == Key::None ? nullptr : &(*k)[key];
}

// Answers the engine's polling calls from the devices. The queries fetch the current device
// afresh, so a change of device shows at the next call, and a missing device reads as released,
// zero or no touch.
class LegacyInputSource final : public engine::IInputSource {
 public:
  // The returned settings are discarded; the call is made for its own sake.
  void Attach() override { InputSystem::settings(); }

  // Both frames are judged against the same press point, so a caller can detect a press or release
  // by comparing the two answers. With a press point of 0.5, a value of 0.4 is not held and 0.5
  // is.
  bool KeyHeld(KeyCode code, bool previousFrame) override {
    const ButtonControl* b = ControlOf(code);
    if (!b) return false;
    const float v = previousFrame ? b->ReadValueFromPreviousFrame() : b->ReadValue();
    return v >= b->pressPointOrDefault();
  }

  // Counts the keyboard and the left, right and middle mouse buttons; the back and forward buttons
  // and the gamepad do not take part.
  bool AnyKeyHeld() override {
    const Keyboard* k = Keyboard::current();
    const Mouse* m = Mouse::current();
    return (k && k->anyKey().isPressed()) ||
           (m && (m->leftButton().isPressed() || m->rightButton().isPressed() || m->middleButton().isPressed()));
  }

  // Looks at the keys singly because anyKey is the maximum over them: with A already held at 1,
  // pressing B leaves it at 1 and shows no new press. The cast skips children that are not key
  // controls, such as shift and anyKey itself.
  bool AnyKeyPressedThisFrame() override {
    const Keyboard* k = Keyboard::current();
    const Mouse* m = Mouse::current();
    if (k)
      for (const InputControl* c : k->children())
        if (auto* key = dynamic_cast<const KeyControl*>(c); key && key->wasPressedThisFrame()) return true;
    return m && (m->leftButton().wasPressedThisFrame() || m->rightButton().wasPressedThisFrame() ||
                 m->middleButton().wasPressedThisFrame());
  }

  engine::Vector2 MousePosition() override {
    const Mouse* m = Mouse::current();
    // Without a mouse the result is the same as for a mouse at the origin.
    return m ? m->position().ReadValue() : engine::Vector2::zero();
  }
  engine::Vector2 MouseDelta() override {
    const Mouse* m = Mouse::current();
    return m ? m->delta().ReadValue() : engine::Vector2::zero();
  }
  engine::Vector2 MouseScroll() override {
    const Mouse* m = Mouse::current();
    return m ? m->scroll().ReadValue() : engine::Vector2::zero();
  }
  engine::Vector2 LeftStick() override {
    const Gamepad* g = Gamepad::current();
    return g ? g->leftStick().ReadValue() : engine::Vector2::zero();
  }

  int TouchCount() override {
    const Touchscreen* t = Touchscreen::current();
    if (!t) return 0;
    int n = 0;
    // The comparison adds 1 or 0. A touch that ended this frame still counts, since its phase is
    // Ended and not None.
    for (const TouchControl* c : t->touches()) n += c->phase() != TouchPhase::None;
    return n;
  }

  // The index counts active touches, not slots: with touches in slots 0 and 2, index 1 returns
  // slot 2. Activity is tested as in TouchCount, so indices from 0 to TouchCount() - 1 give a
  // touch and others give nullopt.
  std::optional<engine::Touch> GetTouch(int index) override {
    const Touchscreen* t = Touchscreen::current();
    if (!t) return std::nullopt;
    int n = 0;
    for (int i = 0; i < Touchscreen::kTouchCount; ++i) {
      const TouchControl* c = t->touches()[i];
      const TouchPhase p = c->phase();
      if (p == TouchPhase::None) continue;
      if (n++ != index) continue;
      engine::Touch out;
      // The slot number identifies the finger, so it stays the same when a touch in a lower slot
      // ends, although the index then shifts. It is one less than the touchId given to the
      // control.
      out.fingerId = i;
      out.position = c->position().ReadValue();
      out.deltaPosition = c->delta().ReadValue();
      // None was skipped above, so the final branch can only mean Stationary.
      out.phase = p == TouchPhase::Began      ? engine::TouchPhase::Began
                  : p == TouchPhase::Moved    ? engine::TouchPhase::Moved
                  : p == TouchPhase::Ended    ? engine::TouchPhase::Ended
                  : p == TouchPhase::Canceled ? engine::TouchPhase::Canceled
                                              : engine::TouchPhase::Stationary;
      return out;
    }
    return std::nullopt;
  }

  engine::Vector3 Acceleration() override {
    const Accelerometer* a = Accelerometer::current();
    return a ? a->acceleration().ReadValue() : engine::Vector3::zero();
  }
};

// Installs the source during static initialization; the variable exists to give the lambda a
// reason to run. The source is a local static, so the pointer handed over outlives this call.
// Everything here has internal linkage, so no other code can refer to it by name, and the object
// file must be linked in for the registration to happen.
const bool registered = [] {
  static LegacyInputSource source;
  engine::Input::SetSource(&source);
  return true;
}();

}  // namespace

}  // namespace inputsys
