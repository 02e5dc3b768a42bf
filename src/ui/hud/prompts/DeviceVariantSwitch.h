#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace inputsys {
class InputDevice;
}

namespace orvane {

// Shows the prompt variant made for the device family used last (gamepads and joysticks, or
// keyboard and mouse) and hands the device to the glyph on the variant it shows.
class DeviceVariantSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> gamepadVariant;
    engine::Ref<engine::GameObject> keyboardVariant;

    // Devices of neither family (or none) change nothing.
    void OnDeviceChanged(inputsys::InputDevice* device);

    static void DescribeFields(engine::Fields<DeviceVariantSwitch>& f) {
        f("gamepadVariant", &DeviceVariantSwitch::gamepadVariant)("keyboardVariant", &DeviceVariantSwitch::keyboardVariant);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvane
