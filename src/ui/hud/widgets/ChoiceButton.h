#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "localization/LocalizeEvents.h"
#include "localization/LocalizedString.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One answer button of the choice panel: its label and label style, its kind (0 plain, 1 and 2
// emphasised) with a normal and a selected look per kind, and the panel's callback, called with the
// button's index when it is clicked. It plays the cursor sound when it takes the UI selection.
class ChoiceButton : public engine::MonoBehaviour {
public:
    // The normal state of each kind (kind 0 and any other kind share one).
    static constexpr std::string_view NormalState = "Normal";
    static constexpr std::string_view NormalState1 = "Normal1";
    static constexpr std::string_view NormalState2 = "Normal2";
    static constexpr std::string_view SelectedState = "Selected";
    static constexpr std::string_view SelectedState1 = "Selected1";
    static constexpr std::string_view SelectedState2 = "Selected2";

    engine::Ref<ui::Selectable> selectable;
    engine::Ref<engine::Animator> animator;
    // Mirror the normal state.
    std::vector<engine::Ref<engine::Animator>> extraAnimators;
    engine::Ref<ui::TMP_Text> label;
    engine::Ref<localization::LocalizeStringEvent> labelStyle;
    // Kind 0 and any other kind, kind 1, kind 2.
    localization::LocalizedString normalStyle;
    localization::LocalizedString kind1Style;
    localization::LocalizedString kind2Style;
    // The button's place in the panel.
    std::int32_t index = 0;
    std::function<void(std::int32_t)> onChosen;
    std::int32_t kind = 0;

    // The label's text, the kind, the callback and the kind's label style.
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
    // The kind's normal state at the normalized time on the animator and the extra ones; the number
    // of animators played.
    std::int32_t PlayNormal(float normalizedTime);
    // Another object selected: the normal look at its end. This one: the cursor sound and the
    // kind's selected look.
    void OnSelectionChanged(const engine::Ref<engine::GameObject>& selected);

    void OnEnable() override;
    void OnDisable() override;

    // "OnClick", for the button's click listener in a prefab.
    static void RegisterMessages(engine::MessageTable<ChoiceButton>& m) { m.Add("OnClick", &ChoiceButton::OnClick); }

    static void DescribeFields(engine::Fields<ChoiceButton>& f) {
        f("selectable", &ChoiceButton::selectable)("animator", &ChoiceButton::animator)(
            "extraAnimators", &ChoiceButton::extraAnimators)("label", &ChoiceButton::label)(
            "labelStyle", &ChoiceButton::labelStyle)("normalStyle", &ChoiceButton::normalStyle)(
            "kind1Style", &ChoiceButton::kind1Style)("kind2Style", &ChoiceButton::kind2Style)("index", &ChoiceButton::index);
    }

private:
    std::string_view KindNormalState() const;
    std::string_view KindSelectedState() const;

    std::uint64_t selectionHandler_ = 0;
};

}  // namespace orvane
