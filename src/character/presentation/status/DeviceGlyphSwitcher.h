#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace inputsys {
class InputDevice;
}

namespace orvane {

// Shows the prompt set that matches the input device used last: the first object for the
// PlayStation and Switch pads, the second for other gamepads, the third for keyboard and mouse.
class DeviceGlyphSwitcher : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Component> First;
    engine::Ref<engine::Component> Second;
    engine::Ref<engine::Component> Third;

    // Nothing for no device; devices other than keyboards, mice and gamepads change nothing.
    void Apply(inputsys::InputDevice* device);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<DeviceGlyphSwitcher>& f) {
        f("First", &DeviceGlyphSwitcher::First)("Second", &DeviceGlyphSwitcher::Second)("Third",
                                                                                       &DeviceGlyphSwitcher::Third);
    }
};

}  // namespace orvane
