#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/UnityEvent.h"
#include "ui/tmp/TMP_Text.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// A button with a label and an on/off state text.
class LabeledButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view StateTextOn = "ON";
    static constexpr std::string_view StateTextOff = "OFF";

    engine::Ref<ui::Button> button;
    engine::Ref<ui::TMP_Text> label;
    engine::Ref<engine::GameObject> root;
    engine::Ref<ui::TMP_Text> stateText;

    // The texts, and the click calls the action. The listeners of earlier set-ups stay.
    void Setup(const std::string& labelText, bool flag, std::function<void()> action);
    void SetVisible(bool flag);
    void Show();
    void Hide();

    static void RegisterMessages(engine::MessageTable<LabeledButton>& m);

    static void DescribeFields(engine::Fields<LabeledButton>& f) {
        f("button", &LabeledButton::button)("label", &LabeledButton::label)("root", &LabeledButton::root)(
            "stateText", &LabeledButton::stateText);
    }
};

}  // namespace orvane
