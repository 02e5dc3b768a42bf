/*
 * Remembers the button and listener id of the last set-up, so the next one removes just that
 * listener, even if Button has been exchanged since, and leaves the button's other listeners in
 * place.
 */
#include "ui/menu/shop/ShopConfirmButton.h"

#include "engine/core/TypeRegistry.h"

#include <string>
#include <utility>

ENGINE_REGISTER_TYPE_NAMED(orvane::ShopConfirmButton, ShopConfirmButton)

namespace orvane {

void ShopConfirmButton::Setup(std::string_view label, bool value, std::function<void(bool)> callback) {
    if (Label) Label->set_text(std::string(label));
    if (listenedButton_) listenedButton_->onClick().RemoveListener(clickListener_);
    listenedButton_ = Button;
    if (!Button) return;
    clickListener_ = Button->onClick().AddListener([value, callback = std::move(callback)] {
        if (callback) callback(value);
    });
}

}  // namespace orvane
