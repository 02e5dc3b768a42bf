#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "inputsys/Accelerometer.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "inputsys/Touchscreen.h"

namespace engine {

namespace {

using inputsys::ButtonControl;
using inputsys::Key;

// The control of a key code on the current devices; null when there is none.
ButtonControl* ControlOf(KeyCode code) {
  const auto c = static_cast<int32_t>(code);
  if (code >= KeyCode::Mouse0 && code <= KeyCode::Mouse6) {
    inputsys::Mouse* m = inputsys::Mouse::current();
    if (!m) return nullptr;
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
    inputsys::Gamepad* g = inputsys::Gamepad::current();
    if (!g) return nullptr;
    static constexpr inputsys::GamepadButton kOrder[] = {
        inputsys::GamepadButton::South, inputsys::GamepadButton::East, inputsys::GamepadButton::West,
        inputsys::GamepadButton::North, inputsys::GamepadButton::LeftShoulder, inputsys::GamepadButton::RightShoulder,
        inputsys::GamepadButton::Select, inputsys::GamepadButton::Start, inputsys::GamepadButton::LeftStick,
        inputsys::GamepadButton::RightStick};
    return &(*g)[kOrder[c - static_cast<int32_t>(KeyCode::JoystickButton0)]];
  }
  inputsys::Keyboard* k = inputsys::Keyboard::current();
  if (!k) return nullptr;
  Key key = Key::None;
  if (code >= KeyCode::A && code <= KeyCode::Z) key = static_cast<Key>(static_cast<int32_t>(Key::A) + c - static_cast<int32_t>(KeyCode::A));
  else if (code >= KeyCode::Alpha1 && code <= KeyCode::Alpha9) key = static_cast<Key>(static_cast<int32_t>(Key::Digit1) + c - static_cast<int32_t>(KeyCode::Alpha1));
  else if (code == KeyCode::Alpha0) key = Key::Digit0;
  else if (code >= KeyCode::Keypad0 && code <= KeyCode::Keypad9) key = static_cast<Key>(static_cast<int32_t>(Key::Numpad0) + c - static_cast<int32_t>(KeyCode::Keypad0));
  else if (code >= KeyCode::F1 && code <= KeyCode::F12) key = static_cast<Key>(static_cast<int32_t>(Key::F1) + c - static_cast<int32_t>(KeyCode::F1));
  else {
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
      case KeyCode::RightAlt: case KeyCode::AltGr: key = Key::RightAlt; break;
      case KeyCode::LeftAlt: key = Key::LeftAlt; break;
      case KeyCode::RightCommand: case KeyCode::RightWindows: key = Key::RightMeta; break;
      case KeyCode::LeftCommand: case KeyCode::LeftWindows: key = Key::LeftMeta; break;
      case KeyCode::Print: key = Key::PrintScreen; break;
      case KeyCode::Menu: key = Key::ContextMenu; break;
      default: break;
    }
  }
  return key == Key::None ? nullptr : &(*k)[key];
}

bool Held(KeyCode code, bool previousFrame = false) {
  const ButtonControl* b = ControlOf(code);
  if (!b) return false;
  const float v = previousFrame ? b->ReadValueFromPreviousFrame() : b->ReadValue();
  return v >= b->pressPointOrDefault();
}

enum class Analog { None, MouseX, MouseY, Scroll, StickX, StickY };

struct Axis {
  std::string name;
  std::vector<KeyCode> positive;
  std::vector<KeyCode> negative;
  Analog analog = Analog::None;
  float value = 0.0f;  // the eased key value
};

struct State {
  bool initialized = false;
  std::vector<Axis> axes;
};

float KeyTarget(const Axis& a) {
  float t = 0.0f;
  for (KeyCode k : a.positive) t = Held(k) ? 1.0f : t;
  float n = 0.0f;
  for (KeyCode k : a.negative) n = Held(k) ? 1.0f : n;
  return t - n;
}

float AnalogValue(Analog an) {
  switch (an) {
    case Analog::MouseX: return inputsys::Mouse::current() ? inputsys::Mouse::current()->delta().ReadValue().x * 0.1f : 0.0f;
    case Analog::MouseY: return inputsys::Mouse::current() ? inputsys::Mouse::current()->delta().ReadValue().y * 0.1f : 0.0f;
    case Analog::Scroll: return inputsys::Mouse::current() ? inputsys::Mouse::current()->scroll().ReadValue().y * 0.1f : 0.0f;
    case Analog::StickX: return inputsys::Gamepad::current() ? inputsys::Gamepad::current()->leftStick().ReadValue().x : 0.0f;
    case Analog::StickY: return inputsys::Gamepad::current() ? inputsys::Gamepad::current()->leftStick().ReadValue().y : 0.0f;
    case Analog::None: return 0.0f;
  }
  return 0.0f;
}

float Larger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

State& S();

void Ease() {
  constexpr float kSensitivity = 3.0f, kGravity = 3.0f;
  const float dt = Time::unscaledDeltaTime();
  for (Axis& a : S().axes) {
    if (a.positive.empty() && a.negative.empty()) continue;
    const float target = KeyTarget(a);
    if (target != 0.0f && a.value != 0.0f && (target > 0) != (a.value > 0)) a.value = 0.0f;  // snap
    const float rate = target != 0.0f ? kSensitivity : kGravity;
    if (a.value < target) a.value = std::min(target, a.value + rate * dt);
    else if (a.value > target) a.value = std::max(target, a.value - rate * dt);
  }
}

State& S() {
  static State s;
  if (!s.initialized) {
    s.initialized = true;
    inputsys::InputSystem::settings();  // the devices latch before the axes ease
    Player::AddHook(Player::Phase::FrameStart, Ease);
    using K = KeyCode;
    s.axes = {
        {"Horizontal", {K::RightArrow, K::D}, {K::LeftArrow, K::A}, Analog::StickX},
        {"Vertical", {K::UpArrow, K::W}, {K::DownArrow, K::S}, Analog::StickY},
        {"Fire1", {K::LeftControl, K::Mouse0, K::JoystickButton0}, {}, Analog::None},
        {"Fire2", {K::LeftAlt, K::Mouse1, K::JoystickButton1}, {}, Analog::None},
        {"Fire3", {K::LeftShift, K::Mouse2, K::JoystickButton2}, {}, Analog::None},
        {"Jump", {K::Space, K::JoystickButton3}, {}, Analog::None},
        {"Mouse X", {}, {}, Analog::MouseX},
        {"Mouse Y", {}, {}, Analog::MouseY},
        {"Mouse ScrollWheel", {}, {}, Analog::Scroll},
        {"Submit", {K::Return, K::KeypadEnter, K::JoystickButton0}, {}, Analog::None},
        {"Cancel", {K::Escape, K::JoystickButton1}, {}, Analog::None},
    };
  }
  return s;
}

Axis& Find(std::string_view name) {
  for (Axis& a : S().axes)
    if (a.name == name) return a;
  throw std::invalid_argument("Input Axis " + std::string(name) + " is not setup");
}

bool ButtonHeld(const Axis& a, bool previousFrame) {
  for (KeyCode k : a.positive)
    if (Held(k, previousFrame)) return true;
  for (KeyCode k : a.negative)
    if (Held(k, previousFrame)) return true;
  return false;
}

KeyCode KeyByName(std::string_view name) {
  std::string n(name);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + n[0] - 'a');
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + n[0] - '0');
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
    const int f = std::stoi(n.substr(1));
    if (f >= 1 && f <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
  }
  if (n.rfind("mouse ", 0) == 0 && n.size() == 7 && n[6] >= '0' && n[6] <= '6')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + n[6] - '0');
  static const std::pair<const char*, KeyCode> kNames[] = {
      {"space", KeyCode::Space}, {"return", KeyCode::Return}, {"enter", KeyCode::KeypadEnter},
      {"escape", KeyCode::Escape}, {"tab", KeyCode::Tab}, {"backspace", KeyCode::Backspace},
      {"delete", KeyCode::Delete}, {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow},
      {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow}, {"left shift", KeyCode::LeftShift},
      {"right shift", KeyCode::RightShift}, {"left ctrl", KeyCode::LeftControl},
      {"right ctrl", KeyCode::RightControl}, {"left alt", KeyCode::LeftAlt}, {"right alt", KeyCode::RightAlt},
      {"insert", KeyCode::Insert}, {"home", KeyCode::Home}, {"end", KeyCode::End},
      {"page up", KeyCode::PageUp}, {"page down", KeyCode::PageDown}};
  for (const auto& [text, code] : kNames)
    if (n == text) return code;
  throw std::invalid_argument("Input Key named: " + std::string(name) + " is unknown");
}

KeyCode MouseCode(int button) {
  if (button < 0 || button > 6) throw std::invalid_argument("mouse button " + std::to_string(button));
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

inputsys::Touchscreen* Screen() { return inputsys::Touchscreen::current(); }

}  // namespace

float Input::GetAxis(std::string_view axisName) {
  const Axis& a = Find(axisName);
  return Larger(a.value, AnalogValue(a.analog));
}

float Input::GetAxisRaw(std::string_view axisName) {
  const Axis& a = Find(axisName);
  const float keys = KeyTarget(a);
  const float analog = AnalogValue(a.analog);
  return Larger(keys, analog);
}

bool Input::GetButton(std::string_view n) { return ButtonHeld(Find(n), false); }
bool Input::GetButtonDown(std::string_view n) {
  const Axis& a = Find(n);
  return ButtonHeld(a, false) && !ButtonHeld(a, true);
}
bool Input::GetButtonUp(std::string_view n) {
  const Axis& a = Find(n);
  return !ButtonHeld(a, false) && ButtonHeld(a, true);
}

bool Input::GetKey(KeyCode key) {
  S();
  return Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
  S();
  return Held(key) && !Held(key, true);
}
bool Input::GetKeyUp(KeyCode key) {
  S();
  return !Held(key) && Held(key, true);
}
bool Input::GetKey(std::string_view name) { return GetKey(KeyByName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyByName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyByName(name)); }
bool Input::GetMouseButton(int button) { return GetKey(MouseCode(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseCode(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseCode(button)); }

bool Input::anyKey() {
  S();
  const inputsys::Keyboard* k = inputsys::Keyboard::current();
  const inputsys::Mouse* m = inputsys::Mouse::current();
  return (k && k->anyKey().isPressed()) ||
         (m && (m->leftButton().isPressed() || m->rightButton().isPressed() || m->middleButton().isPressed()));
}

bool Input::anyKeyDown() {
  S();
  const inputsys::Keyboard* k = inputsys::Keyboard::current();
  const inputsys::Mouse* m = inputsys::Mouse::current();
  if (k)
    for (const inputsys::InputControl* c : k->children())
      if (auto* key = dynamic_cast<const inputsys::KeyControl*>(c); key && key->wasPressedThisFrame()) return true;
  return m && (m->leftButton().wasPressedThisFrame() || m->rightButton().wasPressedThisFrame() ||
               m->middleButton().wasPressedThisFrame());
}

Vector3 Input::mousePosition() {
  S();
  const inputsys::Mouse* m = inputsys::Mouse::current();
  if (!m) return Vector3::zero();
  const Vector2 p = m->position().ReadValue();
  return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
  S();
  const inputsys::Mouse* m = inputsys::Mouse::current();
  return m ? m->scroll().ReadValue() : Vector2::zero();
}

int Input::touchCount() {
  S();
  const inputsys::Touchscreen* t = Screen();
  if (!t) return 0;
  int n = 0;
  for (const inputsys::TouchControl* c : t->touches()) n += c->phase() != inputsys::TouchPhase::None;
  return n;
}

Touch Input::GetTouch(int index) {
  S();
  const inputsys::Touchscreen* t = Screen();
  int n = 0;
  if (t)
    for (int i = 0; i < inputsys::Touchscreen::kTouchCount; ++i) {
      const inputsys::TouchControl* c = t->touches()[i];
      const inputsys::TouchPhase p = c->phase();
      if (p == inputsys::TouchPhase::None) continue;
      if (n++ != index) continue;
      Touch out;
      out.fingerId = i;
      out.position = c->position().ReadValue();
      out.deltaPosition = c->delta().ReadValue();
      out.phase = p == inputsys::TouchPhase::Began       ? TouchPhase::Began
                  : p == inputsys::TouchPhase::Moved     ? TouchPhase::Moved
                  : p == inputsys::TouchPhase::Ended     ? TouchPhase::Ended
                  : p == inputsys::TouchPhase::Canceled  ? TouchPhase::Canceled
                                                         : TouchPhase::Stationary;
      return out;
    }
  throw std::out_of_range("touch index " + std::to_string(index) + " out of bounds");
}

Vector3 Input::acceleration() {
  S();
  const inputsys::Accelerometer* a = inputsys::Accelerometer::current();
  return a ? a->acceleration().ReadValue() : Vector3::zero();
}

}  // namespace engine
