#pragma once

#include "presentation/widgets/GlyphImage.h"
#include "ui/info/pages/ComboButton.h"

namespace orvane {

// The glyph of a skill sequence's button on the device in use: a gamepad's west, north and right
// shoulder buttons, or the mouse's left and right buttons and the left shift key.
class InputGlyphIcon : public GlyphImage {
public:
    ComboButton Button = ComboButton::None;

    // Takes the button and shows its glyph for the device.
    void Show(ComboButton button, inputsys::InputDevice* device);

    // The button's control on the device; none for another kind of device or button.
    static const inputsys::InputControl* ControlFor(ComboButton button, inputsys::InputDevice* device);

    void HandleDevice(inputsys::InputDevice* device) override { ShowFor(ControlFor(Button, device)); }
    // The keyboard and mouse control of the button.
    const inputsys::InputControl* GetKey() override;

    static void DescribeFields(engine::Fields<InputGlyphIcon>& f);
};

}  // namespace orvane
