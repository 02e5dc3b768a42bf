#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

#include <functional>
#include <string_view>

namespace orvane {

// A button with one of two fixed labels and an on and an off graphic.
class TwoStateButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view TwoStateLabelA = "ON";
    static constexpr std::string_view TwoStateLabelB = "OFF";

    engine::Ref<ui::Button> button;
    engine::Ref<ui::TMP_Text> label;
    engine::Ref<ui::Graphic> onGraphic;
    engine::Ref<ui::Graphic> offGraphic;

    // Label A or B, the state, and a click listener calling the callback.
    void Setup(bool labelChoice, bool on, std::function<void()> callback);
    // The button shows and targets the graphic of the state.
    void SetState(bool on);

    static void DescribeFields(engine::Fields<TwoStateButton>& f) {
        f("button", &TwoStateButton::button)("label", &TwoStateButton::label)("onGraphic", &TwoStateButton::onGraphic)(
            "offGraphic", &TwoStateButton::offGraphic);
    }
};

}  // namespace orvane
