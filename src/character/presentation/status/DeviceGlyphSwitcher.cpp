/*
 * Switches between three prompt objects according to the type of the current input device. Start
 * applies the device already in use and then subscribes to changes; OnDestroy removes the
 * subscription. Both routes end in Apply, which leaves one object active whenever it recognises
 * the device.
 */
#include "character/presentation/status/DeviceGlyphSwitcher.h"

#include "input/InputHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

namespace orvane {

void DeviceGlyphSwitcher::Start() {
    // The event reports later changes, so the present device has to be applied by hand.
    Apply(InputHub::GetCurrentDevice());
    const engine::Ref<DeviceGlyphSwitcher> self(this);
    // Passing this as the owner is what lets RemoveOwner find the handler again.
    InputHub::DeviceChanged().Add(
        [self](inputsys::InputDevice* device) {
            if (self) self->Apply(device);
        },
        this);
}

// The handler goes with the switcher in every case, so a torn-down switcher is never called.
void DeviceGlyphSwitcher::OnDestroy() { InputHub::DeviceChanged().RemoveOwner(this); }

void DeviceGlyphSwitcher::Apply(inputsys::InputDevice* device) {
    if (!device) return;
    if (dynamic_cast<inputsys::Keyboard*>(device) || dynamic_cast<inputsys::Mouse*>(device)) {
        First->gameObject()->SetActive(false);
        Second->gameObject()->SetActive(false);
        Third->gameObject()->SetActive(true);
        return;
    }
    if (!dynamic_cast<inputsys::Gamepad*>(device)) return;
    // First and Second are opposites: a DualShock pad turns First on and Second off, and a gamepad
    // of neither listed type does the reverse.
    const bool ownLayout = dynamic_cast<inputsys::DualShockGamepad*>(device) ||
                           dynamic_cast<inputsys::SwitchProControllerHID*>(device);
    First->gameObject()->SetActive(ownLayout);
    Second->gameObject()->SetActive(!ownLayout);
    Third->gameObject()->SetActive(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DeviceGlyphSwitcher, DeviceGlyphSwitcher)
