#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"

namespace engine {
class Sprite;
}
namespace inputsys {
class InputDevice;
}
namespace ui {
class Image;
}

namespace orvane {

// A picture of the kind of device the player uses, following device changes while enabled.
class InputDeviceIcon : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Image> image;
    engine::Ref<engine::Sprite> switchProSprite;
    engine::Ref<engine::Sprite> dualShockSprite;
    engine::Ref<engine::Sprite> gamepadSprite;
    engine::Ref<engine::Sprite> keyboardMouseSprite;

    // Follows InputHub's device changes and shows the current device at once.
    void Activate();
    void Deactivate();
    // Keyboard or mouse, or a gamepad by family; no device, or any other kind, changes nothing.
    void OnDeviceChanged(inputsys::InputDevice* device);
    // The image shows the sprite at its native size.
    void SetSprite(const engine::Ref<engine::Sprite>& sprite);

    static void DescribeFields(engine::Fields<InputDeviceIcon>& f) {
        f("image", &InputDeviceIcon::image)("switchProSprite", &InputDeviceIcon::switchProSprite)(
            "dualShockSprite", &InputDeviceIcon::dualShockSprite)("gamepadSprite", &InputDeviceIcon::gamepadSprite)(
            "keyboardMouseSprite", &InputDeviceIcon::keyboardMouseSprite);
    }

protected:
    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }
};

}  // namespace orvane
