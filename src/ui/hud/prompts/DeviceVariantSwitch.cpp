/*
 * Swaps a HUD prompt between its gamepad and keyboard variants as the player changes input device.
 * Enabling subscribes to the hub's change event and at once applies the current device; disabling
 * removes that subscription by owner. Both paths end in OnDeviceChanged, which toggles the two
 * objects and refreshes the glyph.
 */
#include "ui/hud/prompts/DeviceVariantSwitch.h"

#include "input/InputHub.h"
#include "presentation/widgets/GlyphImage.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

namespace orvane {

void DeviceVariantSwitch::OnEnable() {
    if (!engine::Application::isPlaying()) return;
    const engine::Ref<DeviceVariantSwitch> self(this);
    InputHub::DeviceChanged().Add(
        [self](inputsys::InputDevice* device) {
            if (self) self->OnDeviceChanged(device);
        },
        this);
    // The event reports changes, so the device already in use has to be applied by hand.
    OnDeviceChanged(InputHub::GetCurrentDevice());
}

// Unsubscribed whatever else is left, so a disabled or destroyed switch is never called.
void DeviceVariantSwitch::OnDisable() { InputHub::DeviceChanged().RemoveOwner(this); }

// A null device fails all four casts and takes the last branch, so both variants stay as they are.
void DeviceVariantSwitch::OnDeviceChanged(inputsys::InputDevice* device) {
    engine::Ref<engine::GameObject> target;
    if (dynamic_cast<inputsys::Gamepad*>(device) || dynamic_cast<inputsys::Joystick*>(device)) {
        if (gamepadVariant) gamepadVariant->SetActive(true);
        if (keyboardVariant) keyboardVariant->SetActive(false);
        target = gamepadVariant;
    } else if (dynamic_cast<inputsys::Keyboard*>(device) || dynamic_cast<inputsys::Mouse*>(device)) {
        if (gamepadVariant) gamepadVariant->SetActive(false);
        if (keyboardVariant) keyboardVariant->SetActive(true);
        target = keyboardVariant;
    } else {
        return;
    }
    const engine::Ref<GlyphImage> glyph = target ? target->GetComponent<GlyphImage>() : engine::Ref<GlyphImage>();
    if (!glyph) return;
    glyph->set_enabled(false);
    // Called directly, so the glyph gets the device although its component has just been disabled.
    glyph->HandleDevice(device);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DeviceVariantSwitch, DeviceVariantSwitch)
