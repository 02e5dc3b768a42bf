#pragma once
#include <array>

#include "inputsys/InputDevice.h"
#include "inputsys/Key.h"

namespace inputsys {

// A keyboard: one key control per Key, plus the combined shift, ctrl and alt keys and anyKey.
class Keyboard : public InputDevice {
 public:
  Keyboard();
  ~Keyboard() override;

  static Keyboard* current();
  void MakeCurrent() override;

  // The control of a key; throws std::out_of_range for Key::None or a value out of range.
  KeyControl& operator[](Key key) const;
  ButtonControl& anyKey() const { return *anyKey_; }
  ButtonControl& shiftKey() const { return *shift_; }
  ButtonControl& ctrlKey() const { return *ctrl_; }
  ButtonControl& altKey() const { return *alt_; }
  KeyControl& spaceKey() const { return (*this)[Key::Space]; }
  KeyControl& enterKey() const { return (*this)[Key::Enter]; }
  KeyControl& tabKey() const { return (*this)[Key::Tab]; }
  KeyControl& escapeKey() const { return (*this)[Key::Escape]; }
  KeyControl& backspaceKey() const { return (*this)[Key::Backspace]; }
  KeyControl& leftShiftKey() const { return (*this)[Key::LeftShift]; }
  KeyControl& rightShiftKey() const { return (*this)[Key::RightShift]; }
  KeyControl& leftCtrlKey() const { return (*this)[Key::LeftCtrl]; }
  KeyControl& rightCtrlKey() const { return (*this)[Key::RightCtrl]; }
  KeyControl& leftAltKey() const { return (*this)[Key::LeftAlt]; }
  KeyControl& rightAltKey() const { return (*this)[Key::RightAlt]; }
  KeyControl& upArrowKey() const { return (*this)[Key::UpArrow]; }
  KeyControl& downArrowKey() const { return (*this)[Key::DownArrow]; }
  KeyControl& leftArrowKey() const { return (*this)[Key::LeftArrow]; }
  KeyControl& rightArrowKey() const { return (*this)[Key::RightArrow]; }

  // The control name of a key ("space", "leftShift", "a", "1"); empty for Key::None.
  static const char* KeyName(Key key);

 protected:
  void OnRemoved() override;

 private:
  std::array<KeyControl*, kKeyCount> keys_{};
  ButtonControl* anyKey_;
  ButtonControl* shift_;
  ButtonControl* ctrl_;
  ButtonControl* alt_;
};

}  // namespace inputsys
