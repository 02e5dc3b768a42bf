#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// One answer button of the choice panel: its label, its kind (0 plain, 1 and 2 emphasised) and the
// panel's callback, called with the button's index when it is clicked.
class ChoiceButton : public engine::MonoBehaviour {
public:
    // The normal state of each kind (kind 0 and any other kind share one).
    static constexpr std::string_view NormalState = "Normal";
    static constexpr std::string_view NormalState1 = "Normal1";
    static constexpr std::string_view NormalState2 = "Normal2";

    engine::Ref<ui::Selectable> selectable;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ui::TMP_Text> label;
    // The button's place in the panel.
    std::int32_t index = 0;
    std::function<void(std::int32_t)> onChosen;
    std::int32_t kind = 0;

    void Setup(const std::string& text, std::int32_t choiceKind, std::function<void(std::int32_t)> chosen);
    // Nothing (false) without a label text; else active, playing its normal state from the start.
    bool Show();
    // Empties the label, drops the callback and deactivates the button.
    void Hide();
    void ClearLabel();
    bool HasText() const;
    // Explicit navigation: up to the previous button, down to the next one.
    void SetNavigation(const engine::Ref<ChoiceButton>& previous, const engine::Ref<ChoiceButton>& next);
    void Select();
    void OnClick();
    // The kind's normal state at the normalized time; the number of animators played.
    std::int32_t PlayNormal(float normalizedTime);

    static void DescribeFields(engine::Fields<ChoiceButton>& f) {
        f("selectable", &ChoiceButton::selectable)("animator", &ChoiceButton::animator)("label", &ChoiceButton::label)(
            "index", &ChoiceButton::index);
    }

private:
    std::string_view KindNormalState() const;
};

}  // namespace orvane
