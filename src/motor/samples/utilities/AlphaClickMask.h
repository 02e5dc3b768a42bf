#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Camera.h"
#include "ui/Graphic.h"
#include "ui/Image.h"

namespace orvane {

// A raycast filter for a UI image: a click counts only where the image's sprite is more opaque than
// kAlphaThreshold. Without a sprite texture whose pixels can be read the image is not filtered.
class AlphaClickMask : public engine::MonoBehaviour, public ui::ICanvasRaycastFilter {
public:
    static constexpr float kAlphaThreshold = 0.1f;
    static constexpr const char* kUnreadableText =
        "AlphaClickMask: the sprite texture is missing or not readable; clicks are not filtered";

    void Start() override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) override;

    const engine::Ref<ui::Image>& FilteredImage() const { return image_; }

private:
    engine::Ref<ui::Image> image_;
};

}  // namespace orvane
