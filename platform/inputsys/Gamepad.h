/*
 * Exposes a gamepad's buttons, sticks, triggers and rumble state as typed accessors, with vendor
 * subclasses adding the controls or names of their own family. Several accessors return the same
 * control under different names: buttonSouth(), aButton() and crossButton() all yield south_, so a
 * press seen through one is seen through the others. The accessors dereference stored pointers
 * without a check, so the pointers must be set before the first call. Rumble speeds are plain
 * state that pausing hides but does not erase.
 */
#pragma once
#include <vector>

#include "inputsys/InputDevice.h"

namespace inputsys {

// The letter and shape names are aliases of the compass positions, not further buttons: X, Square
// and West all equal 7. A switch can therefore list just one name of each group. The triggers are
// numbered apart from the rest, leaving 14 to 31 unused, so a loop over consecutive values would
// hit values that name no button.
enum class GamepadButton : int32_t {
  DpadUp = 0, DpadDown = 1, DpadLeft = 2, DpadRight = 3, North = 4, East = 5, South = 6, West = 7,
  LeftStick = 8, RightStick = 9, LeftShoulder = 10, RightShoulder = 11, Start = 12, Select = 13,
  LeftTrigger = 32, RightTrigger = 33,
  X = West, Y = North, A = South, B = East, Cross = South, Square = West, Triangle = North, Circle = East,
};

// A gamepad: four face buttons, D-pad, two sticks with their presses, shoulders, triggers, start and
// select; two rumble motors whose speeds tests read back.
class Gamepad : public InputDevice {
 public:
  Gamepad();
  ~Gamepad() override;
  static Gamepad* current();
  // Every gamepad in the system, in the order they were added.
  static std::vector<Gamepad*> all();
  void MakeCurrent() override;

  ButtonControl& buttonSouth() const { return *south_; }
  ButtonControl& buttonEast() const { return *east_; }
  ButtonControl& buttonWest() const { return *west_; }
  ButtonControl& buttonNorth() const { return *north_; }
  ButtonControl& aButton() const { return *south_; }
  ButtonControl& bButton() const { return *east_; }
  ButtonControl& xButton() const { return *west_; }
  ButtonControl& yButton() const { return *north_; }
  ButtonControl& crossButton() const { return *south_; }
  ButtonControl& circleButton() const { return *east_; }
  ButtonControl& squareButton() const { return *west_; }
  ButtonControl& triangleButton() const { return *north_; }
  DpadControl& dpad() const { return *dpad_; }
  StickControl& leftStick() const { return *leftStick_; }
  StickControl& rightStick() const { return *rightStick_; }
  ButtonControl& leftStickButton() const { return *leftStickButton_; }
  ButtonControl& rightStickButton() const { return *rightStickButton_; }
  ButtonControl& leftShoulder() const { return *leftShoulder_; }
  ButtonControl& rightShoulder() const { return *rightShoulder_; }
  ButtonControl& leftTrigger() const { return *leftTrigger_; }
  ButtonControl& rightTrigger() const { return *rightTrigger_; }
  ButtonControl& startButton() const { return *start_; }
  ButtonControl& selectButton() const { return *select_; }
  // Throws std::out_of_range for a value that names no button.
  ButtonControl& operator[](GamepadButton button) const;

  void SetMotorSpeeds(float lowFrequency, float highFrequency);
  void PauseHaptics() { paused_ = true; }
  void ResumeHaptics() { paused_ = false; }
  void ResetHaptics();
  // Pausing masks the stored speed instead of clearing it: a low_ of 0.5 reads as 0 while paused
  // and as 0.5 again after ResumeHaptics().
  float lowFrequencyMotorSpeed() const { return paused_ ? 0.0f : low_; }
  float highFrequencyMotorSpeed() const { return paused_ ? 0.0f : high_; }
  int resetHapticsCount() const { return resets_; }

 protected:
  explicit Gamepad(std::vector<std::string> layouts);
  void OnRemoved() override;

 private:
  void Build();
  // These have no initializers, so a constructor has to fill them before an accessor runs.
  ButtonControl* south_;
  ButtonControl* east_;
  ButtonControl* west_;
  ButtonControl* north_;
  DpadControl* dpad_;
  StickControl* leftStick_;
  StickControl* rightStick_;
  ButtonControl* leftStickButton_;
  ButtonControl* rightStickButton_;
  ButtonControl* leftShoulder_;
  ButtonControl* rightShoulder_;
  ButtonControl* leftTrigger_;
  ButtonControl* rightTrigger_;
  ButtonControl* start_;
  ButtonControl* select_;
  float low_ = 0.0f;
  float high_ = 0.0f;
  bool paused_ = false;
  int resets_ = 0;
};

// The XInput family (Xbox controllers).
class XInputController : public Gamepad {
 public:
  XInputController();
 protected:
  // Lets a more specific controller derive from this class and hand its own layout list down to
  // Gamepad.
  explicit XInputController(std::vector<std::string> layouts) : Gamepad(std::move(layouts)) {}
};

// The DualShock family (PlayStation controllers): start and select are options and share.
class DualShockGamepad : public Gamepad {
 public:
  DualShockGamepad();
  // Options and share are the inherited start and select controls, so code written against Gamepad
  // reacts to them unchanged.
  ButtonControl& optionsButton() const { return startButton(); }
  ButtonControl& shareButton() const { return selectButton(); }
  ButtonControl& touchpadButton() const { return *touchpad_; }

 private:
  // Reachable only through this class, since Gamepad has no touchpad accessor.
  ButtonControl* touchpad_;
};

// The Switch Pro family, with home and capture buttons.
class SwitchProControllerHID : public Gamepad {
 public:
  SwitchProControllerHID();
  ButtonControl& homeButton() const { return *home_; }
  ButtonControl& captureButton() const { return *capture_; }

 private:
  ButtonControl* home_;
  ButtonControl* capture_;
};

}  // namespace inputsys
