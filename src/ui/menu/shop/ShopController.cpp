#include "ui/menu/shop/ShopController.h"

#include <utility>

namespace orvane {

void ShopController::Close() {
    std::function<void()> callback = std::move(CloseCallback);
    CloseCallback = nullptr;
    if (callback) callback();
}

void ShopController::DisposeSubscriptions() {
    for (rx::Disposable& subscription : Subscriptions) subscription.Dispose();
    Subscriptions.clear();
}

}  // namespace orvane
