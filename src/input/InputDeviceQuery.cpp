/*
 * Turns a button or key value into the matching control object of a device, with one lookup per
 * key set. Each lookup answers null at once when there is no device and otherwise picks the
 * control by its position, so a Triangle and a Switch X both lead to buttonNorth. The DualShock
 * and Switch lookups pass the keys their own switch does not list to DirectionalControl, which
 * works on the raw number. No state is kept, and callers do not own the pointers they get.
 */
#include "input/InputDeviceQuery.h"

#include "inputsys/InputControl.h"
#include "inputsys/Keyboard.h"

#include <stdexcept>

namespace orvane {

namespace {

using inputsys::InputControl;

// Keys 0 to 14, shared by the DualShock and Switch key sets: the D-pad and the two sticks.
InputControl* DirectionalControl(int32_t key, const inputsys::Gamepad& pad) {
    // Part 0 is the whole stick and 1 to 4 are its up, down, left and right. Callers must keep the
    // part within 0 to 4, because the default case takes any other number as right.
    const auto stick = [](int32_t part, inputsys::StickControl& s) -> InputControl* {
        switch (part) {
            case 0: return &s;
            case 1: return &s.up();
            case 2: return &s.down();
            case 3: return &s.left();
            default: return &s.right();
        }
    };
    // The range is tested before the switch because its default stands for key 4; without the test
    // a stick key would come back as D-pad right.
    if (key >= 0 && key <= 4) {
        inputsys::DpadControl& d = pad.dpad();
        switch (key) {
            case 0: return &d;
            case 1: return &d.up();
            case 2: return &d.down();
            case 3: return &d.left();
            default: return &d.right();
        }
    }
    if (key >= 5 && key <= 9) return stick(key - 5, pad.leftStick());
    // Subtracting the stick's first key gives the part: key 12 becomes 12 - 10 = 2, the right
    // stick's down.
    if (key >= 10 && key <= 14) return stick(key - 10, pad.rightStick());
    return nullptr;
}

}  // namespace

InputControl* InputDeviceQuery::GetMouseButton(inputsys::MouseButton button, const inputsys::Mouse* mouse) {
    if (!mouse) return nullptr;
    switch (button) {
        case inputsys::MouseButton::Left: return &mouse->leftButton();
        case inputsys::MouseButton::Right: return &mouse->rightButton();
        case inputsys::MouseButton::Middle: return &mouse->middleButton();
        case inputsys::MouseButton::Forward: return &mouse->forwardButton();
        case inputsys::MouseButton::Back: return &mouse->backButton();
    }
    // A value that matches no case, such as one cast from a stray number, ends here.
    return nullptr;
}

InputControl* InputDeviceQuery::GetChildControl(inputsys::Key key, const inputsys::Keyboard* keyboard) {
    if (!keyboard) return nullptr;
    try {
        // The keyboard's index operator reports a key it does not have by throwing
        // std::out_of_range, which is turned into the null that the other lookups give.
        return &(*keyboard)[key];
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

InputControl* InputDeviceQuery::GetGamepadButton(inputsys::GamepadButton button, const inputsys::Gamepad* gamepad) {
    if (!gamepad) return nullptr;
    using B = inputsys::GamepadButton;
    switch (button) {
        case B::DpadUp: return &gamepad->dpad().up();
        case B::DpadDown: return &gamepad->dpad().down();
        case B::DpadLeft: return &gamepad->dpad().left();
        case B::DpadRight: return &gamepad->dpad().right();
        case B::North: return &gamepad->buttonNorth();
        case B::East: return &gamepad->buttonEast();
        case B::South: return &gamepad->buttonSouth();
        case B::West: return &gamepad->buttonWest();
        // These two are the presses of the sticks, not the sticks themselves, which only
        // DirectionalControl returns (keys 5 and 10).
        case B::LeftStick: return &gamepad->leftStickButton();
        case B::RightStick: return &gamepad->rightStickButton();
        case B::LeftShoulder: return &gamepad->leftShoulder();
        case B::RightShoulder: return &gamepad->rightShoulder();
        case B::Start: return &gamepad->startButton();
        case B::Select: return &gamepad->selectButton();
        case B::LeftTrigger: return &gamepad->leftTrigger();
        case B::RightTrigger: return &gamepad->rightTrigger();
    }
    return nullptr;
}

InputControl* InputDeviceQuery::GetDualShockControl(DualShockGlyphKey key, const inputsys::DualShockGamepad* gamepad) {
    if (!gamepad) return nullptr;
    using K = DualShockGlyphKey;
    switch (key) {
        case K::Triangle: return &gamepad->buttonNorth();
        case K::Circle: return &gamepad->buttonEast();
        case K::Cross: return &gamepad->buttonSouth();
        case K::Square: return &gamepad->buttonWest();
        case K::L1: return &gamepad->leftShoulder();
        case K::R1: return &gamepad->rightShoulder();
        case K::L2: return &gamepad->leftTrigger();
        case K::R2: return &gamepad->rightTrigger();
        case K::Share: return &gamepad->shareButton();
        case K::Options: return &gamepad->optionsButton();
        // The enum's numbers matter here: the directional keys must stay at 0 to 14 in the order
        // DirectionalControl expects, or they resolve to the wrong control.
        default: return DirectionalControl(static_cast<int32_t>(key), *gamepad);
    }
}

InputControl* InputDeviceQuery::GetSwitchControl(SwitchGlyphKey key, const inputsys::SwitchProControllerHID* gamepad) {
    if (!gamepad) return nullptr;
    using K = SwitchGlyphKey;
    switch (key) {
        // Letters go by position on the Switch pad, where A is on the right and B at the bottom,
        // so A is east and B is south.
        case K::A: return &gamepad->buttonEast();
        case K::B: return &gamepad->buttonSouth();
        case K::X: return &gamepad->buttonNorth();
        case K::Y: return &gamepad->buttonWest();
        case K::L: return &gamepad->leftShoulder();
        case K::R: return &gamepad->rightShoulder();
        case K::ZL: return &gamepad->leftTrigger();
        case K::ZR: return &gamepad->rightTrigger();
        case K::Minus: return &gamepad->selectButton();
        case K::Plus: return &gamepad->startButton();
        case K::Home: return &gamepad->homeButton();
        // DpadLeft, for example, has no case above and goes on as 3, which gives the D-pad's left.
        default: return DirectionalControl(static_cast<int32_t>(key), *gamepad);
    }
}

}  // namespace orvane
