#pragma once

#include "presentation/widgets/GlyphImage.h"

#include <cstdint>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The glyph of one configured control of the device in use: codes per device family (keyboard keys,
// mouse buttons, gamepad buttons, DualShock keys for family D, Switch Pro keys for family E; see
// InputDeviceQuery). For a keyboard or mouse while the component is enabled the glyph is drawn one
// frame later, from the current keyboard.
class DeviceGlyphImage : public GlyphImage {
public:
    bool PreferGenericGamepadGlyph = true;
    // inputsys::GamepadButton (6: South).
    std::int32_t GenericGamepadCode = 6;
    // DualShockGlyphKey (15: Triangle).
    std::int32_t FamilyDGamepadCode = 15;
    // SwitchGlyphKey (17: X).
    std::int32_t FamilyEGamepadCode = 17;
    // inputsys::GamepadButton for other gamepads when the generic glyph is not preferred.
    std::int32_t OtherGamepadCode = 6;
    bool PreferMouseGlyph = false;
    // inputsys::Key (15: A).
    std::int32_t KeyboardCode = 15;
    // inputsys::MouseButton (0: Left).
    std::int32_t MouseCode = 0;

    // The control to show for the device; none for no device or another kind of device, and for a
    // keyboard or mouse while enabled (a refresh is then pending instead).
    const inputsys::InputControl* GetControl(inputsys::InputDevice* device);
    // The keyboard code's control on the current keyboard.
    const inputsys::InputControl* GetDefaultControl() const;

    void HandleDevice(inputsys::InputDevice* device) override { ShowFor(GetControl(device)); }
    const inputsys::InputControl* GetKey() override { return KeyFor(GetDefaultControl()); }

    static void DescribeFields(engine::Fields<DeviceGlyphImage>& f);
};

}  // namespace orvane
