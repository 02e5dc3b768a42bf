#include "ui/menu/shop/ShopScreen.h"

#include "engine/core/TypeRegistry.h"

#include <utility>

ENGINE_REGISTER_TYPE_NAMED(orvane::ShopScreen, ShopScreen)

namespace orvane {

void ShopScreen::Open(std::int32_t /*kind*/, std::int32_t /*shopId*/, const engine::Ref<CharacterBase>& /*character*/,
                      std::int64_t /*bodyId*/, bool closeAfterPurchase, std::int32_t /*preselectedItemId*/,
                      std::function<void()> onClosed) {
    if (canvas) {
        canvas->set_sortingOrder(OpenSortingOrder);
        canvas->set_worldCamera(camera);
    }
    closeAfterPurchase_ = closeAfterPurchase;
    open_ = true;
    Controller = std::make_shared<ShopController>();
    const engine::Ref<ShopScreen> self(this);
    Controller->CloseCallback = [self, onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
        if (self) self->MarkClosed();
    };
}

void ShopScreen::DisposeController() {
    if (Controller) Controller->DisposeSubscriptions();
    Controller.reset();
}

}  // namespace orvane
