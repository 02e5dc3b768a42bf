/*
 * Picks the input control that the glyph image stands for on a given device. Keyboard and mouse
 * are handled as one pair, with PreferMouseGlyph choosing the side; gamepads are told apart by
 * family, with PreferGenericGamepadGlyph choosing the common button code over the family's own.
 * Each code is cast to the enum of the branch that uses it, so codes cannot be swapped between
 * fields.
 */
#include "presentation/widgets/DeviceGlyphImage.h"

#include "input/InputDeviceQuery.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DeviceGlyphImage, DeviceGlyphImage)

namespace orvane {

void DeviceGlyphImage::DescribeFields(engine::Fields<DeviceGlyphImage>& f) {
    using D = DeviceGlyphImage;
    f.Base<GlyphImage>()("PreferGenericGamepadGlyph", &D::PreferGenericGamepadGlyph)(
        "GenericGamepadCode", &D::GenericGamepadCode)("FamilyDGamepadCode", &D::FamilyDGamepadCode)(
        "FamilyEGamepadCode", &D::FamilyEGamepadCode)("OtherGamepadCode", &D::OtherGamepadCode)(
        "PreferMouseGlyph", &D::PreferMouseGlyph)("KeyboardCode", &D::KeyboardCode)("MouseCode", &D::MouseCode);
}

const inputsys::InputControl* DeviceGlyphImage::GetControl(inputsys::InputDevice* device) {
    using inputsys::GamepadButton;
    if (!device) return nullptr;
    auto* keyboard = dynamic_cast<inputsys::Keyboard*>(device);
    if (keyboard || dynamic_cast<inputsys::Mouse*>(device)) {
        // Asks the current mouse and not the device passed in, which may be the keyboard.
        if (PreferMouseGlyph)
            return InputDeviceQuery::GetMouseButton(static_cast<inputsys::MouseButton>(MouseCode),
                                                    inputsys::Mouse::current());
        // While enabled, the component only flags a refresh and returns null; the key is looked up
        // here only when it is disabled.
        if (enabled()) {
            refreshPending_ = true;
            return nullptr;
        }
        // The device was a mouse, so the first keyboard among the connected devices is taken; the
        // pointer stays null if there is none.
        if (!keyboard) {
            for (inputsys::InputDevice* candidate : inputsys::InputSystem::devices())
                if ((keyboard = dynamic_cast<inputsys::Keyboard*>(candidate))) break;
        }
        return InputDeviceQuery::GetChildControl(static_cast<inputsys::Key>(KeyboardCode), keyboard);
    }
    const auto generic = [this](const inputsys::Gamepad* pad, std::int32_t code) {
        return InputDeviceQuery::GetGamepadButton(static_cast<GamepadButton>(code), pad);
    };
    // The two families are tested before plain Gamepad because they derive from it and would
    // otherwise be caught by that test.
    if (auto* pad = dynamic_cast<inputsys::DualShockGamepad*>(device))
        return PreferGenericGamepadGlyph ? generic(pad, GenericGamepadCode)
                                         : InputDeviceQuery::GetDualShockControl(
                                               static_cast<DualShockGlyphKey>(FamilyDGamepadCode), pad);
    if (auto* pad = dynamic_cast<inputsys::SwitchProControllerHID*>(device))
        return PreferGenericGamepadGlyph ? generic(pad, GenericGamepadCode)
                                         : InputDeviceQuery::GetSwitchControl(
                                               static_cast<SwitchGlyphKey>(FamilyEGamepadCode), pad);
    // For other pads both choices use the same button lookup and differ only in the code.
    if (auto* pad = dynamic_cast<inputsys::Gamepad*>(device))
        return generic(pad, PreferGenericGamepadGlyph ? GenericGamepadCode : OtherGamepadCode);
    return nullptr;
}

// Always answers with the keyboard key, whatever PreferMouseGlyph says.
const inputsys::InputControl* DeviceGlyphImage::GetDefaultControl() const {
    return InputDeviceQuery::GetChildControl(static_cast<inputsys::Key>(KeyboardCode), inputsys::Keyboard::current());
}

}  // namespace orvane
