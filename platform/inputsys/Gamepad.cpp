/*
 * Implements the common gamepad and its controller-specific variants. The base constructor builds
 * the shared controls, then a variant adds its own extras. Lookup by GamepadButton maps to those
 * controls, while the current pad is a single static pointer that MakeCurrent sets and removal
 * clears. Motor speeds are only stored as state here.
 */
#include "inputsys/Gamepad.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "inputsys/InputSystem.h"

namespace inputsys {

namespace {
// Shared by all variants: making a DualShockGamepad current replaces an XInputController.
Gamepad*& CurrentGamepad() {
  static Gamepad* g = nullptr;
  return g;
}
}  // namespace

Gamepad::Gamepad() : Gamepad(std::vector<std::string>{"Gamepad"}) {}

// Variants pass their own layout name first and "Gamepad" after it. Build runs here, so the shared
// controls exist before a variant's constructor body adds more.
Gamepad::Gamepad(std::vector<std::string> layouts) : InputDevice(std::move(layouts)) { Build(); }

void Gamepad::Build() {
  dpad_ = AddChild<DpadControl>();
  south_ = AddChild<ButtonControl>("buttonSouth");
  east_ = AddChild<ButtonControl>("buttonEast");
  west_ = AddChild<ButtonControl>("buttonWest");
  north_ = AddChild<ButtonControl>("buttonNorth");
  leftStick_ = AddChild<StickControl>("leftStick");
  rightStick_ = AddChild<StickControl>("rightStick");
  leftStickButton_ = AddChild<ButtonControl>("leftStickPress", "Left Stick Press");
  rightStickButton_ = AddChild<ButtonControl>("rightStickPress", "Right Stick Press");
  leftShoulder_ = AddChild<ButtonControl>("leftShoulder");
  rightShoulder_ = AddChild<ButtonControl>("rightShoulder");
  leftTrigger_ = AddChild<ButtonControl>("leftTrigger");
  rightTrigger_ = AddChild<ButtonControl>("rightTrigger");
  start_ = AddChild<ButtonControl>("start");
  select_ = AddChild<ButtonControl>("select");
}

// A destructor calls this class's own OnRemoved, not an override further down, which is enough to
// clear the current pointer.
Gamepad::~Gamepad() { OnRemoved(); }

Gamepad* Gamepad::current() { return CurrentGamepad(); }
void Gamepad::MakeCurrent() { CurrentGamepad() = this; }
void Gamepad::OnRemoved() {
  // Removing a pad that is not current leaves the current one alone. No other pad takes its place;
  // current() is null until the next MakeCurrent.
  if (CurrentGamepad() == this) CurrentGamepad() = nullptr;
}

// Filters the system's device list on each call, keeping its order. The cast also accepts the
// variants, and the pointers are not owned by the caller.
std::vector<Gamepad*> Gamepad::all() {
  std::vector<Gamepad*> out;
  for (InputDevice* d : InputSystem::devices())
    if (auto* g = dynamic_cast<Gamepad*>(d)) out.push_back(g);
  return out;
}

ButtonControl& Gamepad::operator[](GamepadButton button) const {
  switch (button) {
    case GamepadButton::DpadUp: return dpad_->up();
    case GamepadButton::DpadDown: return dpad_->down();
    case GamepadButton::DpadLeft: return dpad_->left();
    case GamepadButton::DpadRight: return dpad_->right();
    case GamepadButton::North: return *north_;
    case GamepadButton::East: return *east_;
    case GamepadButton::South: return *south_;
    case GamepadButton::West: return *west_;
    // The stick entries of the enum mean pressing the stick, so they give the press buttons rather
    // than the StickControl objects.
    case GamepadButton::LeftStick: return *leftStickButton_;
    case GamepadButton::RightStick: return *rightStickButton_;
    case GamepadButton::LeftShoulder: return *leftShoulder_;
    case GamepadButton::RightShoulder: return *rightShoulder_;
    case GamepadButton::Start: return *start_;
    case GamepadButton::Select: return *select_;
    case GamepadButton::LeftTrigger: return *leftTrigger_;
    case GamepadButton::RightTrigger: return *rightTrigger_;
  }
  // Reached only by a value outside the enum, such as one cast from an integer. The switch has no
  // default, so compilers can warn when a new button is left out.
  throw std::out_of_range("no gamepad button " + std::to_string(static_cast<int>(button)));
}

// Stores the speeds without clamping them and leaves the paused flag as it was.
void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
  low_ = lowFrequency;
  high_ = highFrequency;
}

// Zeroes both motors and also lifts a pause. The counter goes up on each call, even when the
// motors were already still.
void Gamepad::ResetHaptics() {
  low_ = high_ = 0.0f;
  paused_ = false;
  ++resets_;
}

XInputController::XInputController() : Gamepad(std::vector<std::string>{"XInputController", "Gamepad"}) {}

DualShockGamepad::DualShockGamepad() : Gamepad(std::vector<std::string>{"DualShockGamepad", "Gamepad"}) {
  touchpad_ = AddChild<ButtonControl>("touchpadButton", "Touchpad Press");
}

SwitchProControllerHID::SwitchProControllerHID()
    : Gamepad(std::vector<std::string>{"SwitchProControllerHID", "Gamepad"}) {
  // Exist only on this variant and have no GamepadButton entry, so operator[] does not reach them.
  home_ = AddChild<ButtonControl>("home");
  capture_ = AddChild<ButtonControl>("capture");
}

}  // namespace inputsys
