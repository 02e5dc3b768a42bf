#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/tmp/TMP_Text.h"

#include <functional>
#include <string_view>

namespace orvane {

// A yes or no button of a shop's confirm dialog: its label, and a click that reports its value.
class ShopConfirmButton : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Label;
    engine::Ref<ui::Button> Button;

    // Sets the label; a click calls the callback with the value. A later set-up replaces the
    // listener of an earlier one.
    void Setup(std::string_view label, bool value, std::function<void(bool)> callback);

    static void DescribeFields(engine::Fields<ShopConfirmButton>& f) {
        f("Label", &ShopConfirmButton::Label)("Button", &ShopConfirmButton::Button);
    }

private:
    engine::Ref<ui::Button> listenedButton_;
    ui::Button::ButtonClickedEvent::ListenerId clickListener_ = 0;
};

}  // namespace orvane
