#pragma once

#include "input/DualShockGlyphKey.h"
#include "input/SwitchGlyphKey.h"

#include "inputsys/Gamepad.h"
#include "inputsys/Key.h"
#include "inputsys/Mouse.h"

namespace inputsys {
class InputControl;
class Keyboard;
}  // namespace inputsys

namespace orvane {

// The control of a device by key, for the glyph components. Every lookup gives null for no device
// or a key it does not list.
class InputDeviceQuery {
public:
    static inputsys::InputControl* GetMouseButton(inputsys::MouseButton button, const inputsys::Mouse* mouse);
    static inputsys::InputControl* GetChildControl(inputsys::Key key, const inputsys::Keyboard* keyboard);
    static inputsys::InputControl* GetGamepadButton(inputsys::GamepadButton button, const inputsys::Gamepad* gamepad);
    static inputsys::InputControl* GetDualShockControl(DualShockGlyphKey key, const inputsys::DualShockGamepad* gamepad);
    static inputsys::InputControl* GetSwitchControl(SwitchGlyphKey key, const inputsys::SwitchProControllerHID* gamepad);
};

}  // namespace orvane
