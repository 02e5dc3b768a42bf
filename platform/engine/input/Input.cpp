/*
 * Answers the classic axis, button, key, mouse and touch queries by asking the one registered
 * source, with zero, false or an exception when there is none. Two pieces of static state are
 * shared: the source pointer and the table of named axes. The first query builds the table,
 * attaches the source and hooks the per-frame easing. From then on GetAxis combines the key value
 * the hook left with a live analog reading, while the other queries ask the source directly.
 */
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
#include "engine/input/IInputSource.h"

namespace engine {

namespace {

// Returns a reference to the pointer itself, so that SetSource can replace it; the source is never
// deleted here.
IInputSource*& SourceSlot() {
  static IInputSource* source = nullptr;
  return source;
}

IInputSource* Source() { return SourceSlot(); }

// Without a source a key counts as up in both frames, so neither a down nor an up edge can arise.
bool Held(KeyCode code, bool previousFrame = false) {
  IInputSource* s = Source();
  return s && s->KeyHeld(code, previousFrame);
}

enum class Analog { None, MouseX, MouseY, Scroll, StickX, StickY };

// One entry serves as axis and as button: the key lists feed both, analog feeds only the axis
// value.
struct Axis {
  std::string name;
  std::vector<KeyCode> positive;
  std::vector<KeyCode> negative;
  Analog analog = Analog::None;
  float value = 0.0f;  // the eased key value
};

struct InputState {
  bool initialized = false;
  std::vector<Axis> axes;
};

// Several held keys of one side count once, and opposite sides cancel: RightArrow with D gives 1,
// RightArrow with A gives 0.
float KeyTarget(const Axis& a) {
  float t = 0.0f;
  for (KeyCode k : a.positive) t = Held(k) ? 1.0f : t;
  float n = 0.0f;
  for (KeyCode k : a.negative) n = Held(k) ? 1.0f : n;
  return t - n;
}

// Mouse and scroll values are scaled by 0.1 but not limited, so a mouse delta of 25 reads 2.5.
// Stick values pass through unchanged.
float AnalogValue(Analog an) {
  IInputSource* s = Source();
  if (!s) return 0.0f;
  switch (an) {
    case Analog::MouseX: return s->MouseDelta().x * 0.1f;
    case Analog::MouseY: return s->MouseDelta().y * 0.1f;
    case Analog::Scroll: return s->MouseScroll().y * 0.1f;
    case Analog::StickX: return s->LeftStick().x;
    case Analog::StickY: return s->LeftStick().y;
    case Analog::None: return 0.0f;
  }
  return 0.0f;
}

// Compares by size and keeps the sign: 0.3 against -0.8 gives -0.8. On a tie the first argument,
// the key value, wins.
float Larger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

// Declared early because Ease and S refer to each other: Ease walks the table, and S registers
// Ease as a hook.
InputState& S();

// One easing step per frame. With a frame of 0.1 s a held key takes the value through 0.3, 0.6 and
// 0.9 to 1; min and max stop it from passing the target.
void Ease() {
  constexpr float kSensitivity = 3.0f, kGravity = 3.0f;
  const float dt = Time::unscaledDeltaTime();
  for (Axis& a : S().axes) {
    if (a.positive.empty() && a.negative.empty()) continue;
    const float target = KeyTarget(a);
    // At 0.8 with only the opposite key held, the value drops to 0 and then moves in the same
    // step, to -0.3 for a 0.1 s frame. With both sides held the target is 0, so it eases back
    // without a snap.
    if (target != 0.0f && a.value != 0.0f && (target > 0) != (a.value > 0)) a.value = 0.0f;  // snap
    const float rate = target != 0.0f ? kSensitivity : kGravity;
    if (a.value < target) a.value = std::min(target, a.value + rate * dt);
    else if (a.value > target) a.value = std::max(target, a.value - rate * dt);
  }
}

// The state without the set-up, so that SetSource and ResetForTests can look at it without
// starting anything.
InputState& RawState() {
  static InputState s;
  return s;
}

InputState& S() {
  InputState& s = RawState();
  if (!s.initialized) {
    // Set before Attach and AddHook run, so that a query made from inside either returns here
    // instead of repeating the set-up.
    s.initialized = true;
    if (IInputSource* source = Source()) source->Attach();  // the devices latch before the axes ease
    Player::AddHook(Player::Phase::FrameStart, Ease);
    using K = KeyCode;
    // The table is filled once and never resized, which keeps the references from Find valid.
    // Eased values start at 0 and move only when the hook runs, so in the frame of the set-up
    // GetAxisRaw can already show a key that GetAxis does not.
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

// Matches the exact name, case included. Going through S() means that any axis or button query
// also triggers the set-up.
Axis& Find(std::string_view name) {
  for (Axis& a : S().axes)
    if (a.name == name) return a;
  throw std::invalid_argument("Input Axis " + std::string(name) + " is not setup");
}

// Treats the keys as one button. If LeftControl is already held when Mouse0 goes down, "Fire1" was
// held in the previous frame too, so GetButtonDown stays false.
bool ButtonHeld(const Axis& a, bool previousFrame) {
  for (KeyCode k : a.positive)
    if (Held(k, previousFrame)) return true;
  for (KeyCode k : a.negative)
    if (Held(k, previousFrame)) return true;
  return false;
}

// Ignores case by working on a lowered copy; the error shows the name as the caller wrote it.
KeyCode KeyByName(std::string_view name) {
  std::string n(name);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Relies on the letters being consecutive in KeyCode: "d" gives 97 + 3 = 100.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + n[0] - 'a');
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + n[0] - '0');
  // At most two digits reach stoi, so it cannot overflow. "f12" gives 282 + 11 = 293; "f0" and
  // "f13" fall through to the exception.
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

// The range check matters because 323 + 7 is 330, which is already JoystickButton0.
KeyCode MouseCode(int button) {
  if (button < 0 || button > 6) throw std::invalid_argument("mouse button " + std::to_string(button));
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

void Input::SetSource(IInputSource* source) {
  SourceSlot() = source;
  if (source && RawState().initialized) source->Attach();  // the axes already ease: it latches from now on
}

IInputSource* Input::source() { return Source(); }

// Clears only the eased values; the source, the axis table and the frame hook stay in place.
void Input::ResetForTests() {
  for (Axis& a : RawState().axes) a.value = 0.0f;
}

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

// S() is called for its side effect: a program that asks only for keys still gets its source
// attached.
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
// The name is resolved first, so an unknown one throws before any set-up happens.
bool Input::GetKey(std::string_view name) { return GetKey(KeyByName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyByName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyByName(name)); }
bool Input::GetMouseButton(int button) { return GetKey(MouseCode(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseCode(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseCode(button)); }

bool Input::anyKey() {
  S();
  IInputSource* s = Source();
  return s && s->AnyKeyHeld();
}

bool Input::anyKeyDown() {
  S();
  IInputSource* s = Source();
  return s && s->AnyKeyPressedThisFrame();
}

Vector3 Input::mousePosition() {
  S();
  IInputSource* s = Source();
  if (!s) return Vector3::zero();
  const Vector2 p = s->MousePosition();
  return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
  S();
  IInputSource* s = Source();
  return s ? s->MouseScroll() : Vector2::zero();
}

int Input::touchCount() {
  S();
  IInputSource* s = Source();
  return s ? s->TouchCount() : 0;
}

// The index is checked by the source, which returns an empty optional for one it lacks. Without a
// source every index throws.
Touch Input::GetTouch(int index) {
  S();
  IInputSource* s = Source();
  if (s)
    if (std::optional<Touch> t = s->GetTouch(index)) return *t;
  throw std::out_of_range("touch index " + std::to_string(index) + " out of bounds");
}

Vector3 Input::acceleration() {
  S();
  IInputSource* s = Source();
  return s ? s->Acceleration() : Vector3::zero();
}

}  // namespace engine
