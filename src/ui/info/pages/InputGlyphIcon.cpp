/*
 * Finds the input control whose glyph stands for a combo button. Show stores the button and goes
 * through HandleDevice, so a later call with another device redraws the same button; both that
 * path and GetKey resolve it with ControlFor.
 */
#include "ui/info/pages/InputGlyphIcon.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::InputGlyphIcon, InputGlyphIcon)

namespace orvane {

void InputGlyphIcon::DescribeFields(engine::Fields<InputGlyphIcon>& f) {
    f.Base<GlyphImage>()("Button", &InputGlyphIcon::Button);
}

void InputGlyphIcon::Show(ComboButton button, inputsys::InputDevice* device) {
    Button = button;
    HandleDevice(device);
}

const inputsys::InputControl* InputGlyphIcon::ControlFor(ComboButton button, inputsys::InputDevice* device) {
    if (auto* pad = dynamic_cast<inputsys::Gamepad*>(device)) {
        switch (button) {
            case ComboButton::Attack: return &pad->buttonWest();
            case ComboButton::Special: return &pad->buttonNorth();
            case ComboButton::Modifier: return &pad->rightShoulder();
            case ComboButton::None: break;
        }
        return nullptr;
    }
    // Keyboard and mouse count as one device, so a keyboard passed with Attack still gives the
    // mouse's left button; the result is null when the device that has the control is absent.
    if (dynamic_cast<inputsys::Keyboard*>(device) || dynamic_cast<inputsys::Mouse*>(device)) {
        inputsys::Mouse* mouse = inputsys::Mouse::current();
        inputsys::Keyboard* keyboard = inputsys::Keyboard::current();
        switch (button) {
            case ComboButton::Attack: return mouse ? &mouse->leftButton() : nullptr;
            case ComboButton::Special: return mouse ? &mouse->rightButton() : nullptr;
            case ComboButton::Modifier: return keyboard ? &keyboard->leftShiftKey() : nullptr;
            case ComboButton::None: break;
        }
    }
    return nullptr;
}

const inputsys::InputControl* InputGlyphIcon::GetKey() {
    inputsys::InputDevice* device = inputsys::Keyboard::current();
    // ControlFor treats either device alike, so this choice matters only when one is absent: with
    // a mouse alone, Attack still resolves.
    if (Button != ComboButton::Modifier && inputsys::Mouse::current()) device = inputsys::Mouse::current();
    return KeyFor(ControlFor(Button, device));
}

}  // namespace orvane
