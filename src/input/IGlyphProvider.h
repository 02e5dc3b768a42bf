#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace inputsys {
class InputControl;
class InputDevice;
}  // namespace inputsys

namespace orvane {

// A source of button glyphs for one family of devices.
class IGlyphProvider {
public:
    virtual ~IGlyphProvider() = default;

    // The pictures of the whole D-pad and of each whole stick: the alternate one when asked.
    virtual engine::Ref<engine::Sprite> GetDpadSprite(bool alternate) const = 0;
    virtual engine::Ref<engine::Sprite> GetLeftStickSprite(bool alternate) const = 0;
    virtual engine::Ref<engine::Sprite> GetRightStickSprite(bool alternate) const = 0;
    // The picture of a control in the style of the two flags; whether a live picture was found.
    virtual bool TryGetSpriteForControl(const inputsys::InputControl* control, bool firstFlag, bool secondFlag,
                                        engine::Ref<engine::Sprite>& sprite) const = 0;
    // Whether this provider draws the glyphs of the device; never for no device.
    virtual bool Supports(const inputsys::InputDevice* device) const = 0;
};

}  // namespace orvane
