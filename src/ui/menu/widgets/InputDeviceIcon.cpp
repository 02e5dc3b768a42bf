#include "ui/menu/widgets/InputDeviceIcon.h"

#include "input/InputHub.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Sprite.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/Image.h"

namespace orvane {

void InputDeviceIcon::Activate() {
    const engine::Ref<InputDeviceIcon> self(this);
    InputHub::DeviceChanged().Add(
        [self](inputsys::InputDevice* device) {
            if (self) self->OnDeviceChanged(device);
        },
        this);
    OnDeviceChanged(InputHub::GetCurrentDevice());
}

void InputDeviceIcon::Deactivate() { InputHub::DeviceChanged().RemoveOwner(this); }

void InputDeviceIcon::OnDeviceChanged(inputsys::InputDevice* device) {
    if (!device) return;
    if (dynamic_cast<inputsys::Keyboard*>(device) || dynamic_cast<inputsys::Mouse*>(device)) {
        SetSprite(keyboardMouseSprite);
        return;
    }
    if (!dynamic_cast<inputsys::Gamepad*>(device)) return;
    if (dynamic_cast<inputsys::SwitchProControllerHID*>(device)) SetSprite(switchProSprite);
    else if (dynamic_cast<inputsys::DualShockGamepad*>(device)) SetSprite(dualShockSprite);
    else SetSprite(gamepadSprite);
}

void InputDeviceIcon::SetSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (!image) return;
    image->set_sprite(sprite);
    image->SetNativeSize();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::InputDeviceIcon, InputDeviceIcon)
