// The input-device icon over the virtual input devices.
#include "ui/menu/widgets/InputDeviceIcon.h"

#include "input/InputHub.h"

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_device_icon_test {

using namespace engine;
using namespace orvane;

// Sprites of different sizes, so the image's native size shows which one it took.
Ref<Sprite> NamedSprite(const char* name, float width) {
    // The name is what the test reads back to identify the sprite, and the width is what the
    // native size check depends on. No texture is needed for either.
    auto sprite = Sprite::Create(nullptr, Rect(0, 0, width, 10), Vector2(0.5f, 0.5f));
    sprite->set_name(name);
    return sprite;
}

// Drives the icon only through the hub: first by the device that is current when the icon is
// enabled, then by the change event. The icon keeps its state from one step to the next, so the
// order of the steps is part of the test.
TEST(InputDeviceIcon, EachDeviceKindShowsItsSpriteAndOthersLeaveTheIcon) {
    using inputsys::InputSystem;
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto* mouse = InputSystem::AddDevice<inputsys::Mouse>();
    auto* dualShock = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* switchPro = InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    auto* xinput = InputSystem::AddDevice<inputsys::XInputController>();
    auto* joystick = InputSystem::AddDevice<inputsys::Joystick>();
    // Has to come before the icon is activated, because the first expectation is that enabling
    // picks up the current device without any change event.
    InputHub::SetCurrentDevice(keyboard);

    auto object = GameObject::Create("Icon");
    // Inactive while the image and the sprites are assigned, so that the icon is not enabled
    // before it has something to show.
    object->SetActive(false);
    auto icon = object->AddComponent<InputDeviceIcon>();
    icon->image = object->AddComponent<ui::Image>();
    icon->switchProSprite = NamedSprite("pro", 10);
    icon->dualShockSprite = NamedSprite("dualshock", 20);
    icon->gamepadSprite = NamedSprite("pad", 30);
    icon->keyboardMouseSprite = NamedSprite("keys", 40);
    object->SetActive(true);
    // Gives the name of the sprite on the image, or "none" when the image has no sprite, so a
    // missing sprite fails the comparison instead of dereferencing null.
    const auto shown = [&] { return icon->image->sprite() ? icon->image->sprite()->name() : std::string("none"); };
    EXPECT_EQ(shown(), "keys") << "the current device is applied when enabled";
    EXPECT_FLOAT_EQ(icon->image->rectTransform()->sizeDelta().x, 40.0f / icon->image->pixelsPerUnit()) << "at the sprite's native size";

    struct Case {
        inputsys::InputDevice* device;
        const char* shown;
    };
    // Row order matters. The joystick and the null device have no sprite of their own and must
    // leave the one from the row before, which is why they follow the DualShock. The XInput pad
    // then takes the general gamepad sprite, and the mouse shares the keyboard's.
    for (const Case& c : std::vector<Case>{{dualShock, "dualshock"},
                                           {joystick, "dualshock"},
                                           {nullptr, "dualshock"},
                                           {xinput, "pad"},
                                           {switchPro, "pro"},
                                           {mouse, "keys"}}) {
        InputHub::DeviceChanged().Invoke(c.device);
        // The null row has no device to describe, so the failure message needs a text of its own.
        EXPECT_EQ(shown(), c.shown) << (c.device ? c.device->ToString() : std::string("no device"));
    }

    // The last row left "keys" on the image. The XInput event would turn it into "pad" if the
    // inactive icon were still listening.
    object->SetActive(false);
    InputHub::DeviceChanged().Invoke(xinput);
    EXPECT_EQ(shown(), "keys") << "a disabled icon follows no change";
}

}  // namespace input_device_icon_test
