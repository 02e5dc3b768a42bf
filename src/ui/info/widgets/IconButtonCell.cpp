/*
 * Sets a cell's icon and ties its button to an index.
 */
#include "ui/info/widgets/IconButtonCell.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::IconButtonCell, IconButtonCell)

namespace orvane {

void IconButtonCell::Setup(engine::Ref<engine::Sprite> sprite, int32_t index, std::function<void(int32_t)> callback) {
    SetIcon(std::move(sprite));
    if (!button) return;
    // Earlier listeners go first, so a reused cell reports its new index alone. An empty callback
    // makes the click do nothing.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([index, callback = std::move(callback)] {
        if (callback) callback(index);
    });
}

void IconButtonCell::SetIcon(engine::Ref<engine::Sprite> sprite) {
    if (icon) icon->set_sprite(std::move(sprite));
}

}  // namespace orvane
