#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

// A labelled button that reports a fixed value when clicked. While it is selected its label is black
// and the cursor sound plays once per visit; otherwise the label is white.
class ValueButton : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Button> Button;
    engine::Ref<ui::TMP_Text> Label;
    bool SoundPlayed = false;

    // Labels the button; its click listener replaces the one an earlier set-up added. Without a
    // callback a click does nothing.
    void Setup(const std::string& label, int32_t value, std::function<void(int32_t)> callback);

    static void DescribeFields(engine::Fields<ValueButton>& f) {
        f("Button", &ValueButton::Button)("Label", &ValueButton::Label)("SoundPlayed", &ValueButton::SoundPlayed);
    }

protected:
    void Update() override;

private:
    engine::Ref<ui::Button> listenedButton_;
    ui::Button::ButtonClickedEvent::ListenerId clickListener_ = 0;
};

}  // namespace orvane
