#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/Image.h"

#include <cstdint>
#include <functional>

namespace orvane {

// An icon button that reports its index when clicked.
class IconButtonCell : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Button> button;

    // The icon, and the click reports the index to the callback (replacing every earlier listener).
    void Setup(engine::Ref<engine::Sprite> sprite, int32_t index, std::function<void(int32_t)> callback);
    void SetIcon(engine::Ref<engine::Sprite> sprite);

    static void DescribeFields(engine::Fields<IconButtonCell>& f) {
        f("icon", &IconButtonCell::icon)("button", &IconButtonCell::button);
    }
};

}  // namespace orvane
