#pragma once

namespace inputsys {

// The input system's settings (InputSystem::settings()).
class InputSettings {
 public:
  float defaultDeadzoneMin() const { return defaultDeadzoneMin_; }
  void set_defaultDeadzoneMin(float v) { defaultDeadzoneMin_ = v; }
  float defaultDeadzoneMax() const { return defaultDeadzoneMax_; }
  void set_defaultDeadzoneMax(float v) { defaultDeadzoneMax_ = v; }
  float defaultButtonPressPoint() const { return defaultButtonPressPoint_; }
  void set_defaultButtonPressPoint(float v) { defaultButtonPressPoint_ = v; }
  // A pressed button counts as released below press point x this.
  float buttonReleaseThreshold() const { return buttonReleaseThreshold_; }
  void set_buttonReleaseThreshold(float v) { buttonReleaseThreshold_ = v; }

 private:
  float defaultDeadzoneMin_ = 0.125f;
  float defaultDeadzoneMax_ = 0.925f;
  float defaultButtonPressPoint_ = 0.5f;
  float buttonReleaseThreshold_ = 0.75f;
};

}  // namespace inputsys
