#include "ui/hud/widgets/ChoiceButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChoiceButton, ChoiceButton)

namespace orvane {

void ChoiceButton::Setup(const std::string& text, std::int32_t choiceKind, std::function<void(std::int32_t)> chosen) {
    if (label) label->set_text(text);
    kind = choiceKind;
    onChosen = std::move(chosen);
}

bool ChoiceButton::Show() {
    if (!HasText()) return false;
    gameObject()->SetActive(true);
    PlayNormal(0.0f);
    return true;
}

void ChoiceButton::Hide() {
    ClearLabel();
    gameObject()->SetActive(false);
}

void ChoiceButton::ClearLabel() {
    if (label) label->set_text(std::string());
    onChosen = nullptr;
}

bool ChoiceButton::HasText() const { return label && !label->text().empty(); }

void ChoiceButton::SetNavigation(const engine::Ref<ChoiceButton>& previous, const engine::Ref<ChoiceButton>& next) {
    if (!selectable) return;
    ui::Navigation navigation = selectable->navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    if (previous) navigation.selectOnUp = previous->selectable;
    if (next) navigation.selectOnDown = next->selectable;
    selectable->set_navigation(navigation);
}

void ChoiceButton::Select() {
    if (selectable) selectable->Select();
}

void ChoiceButton::OnClick() {
    if (onChosen) onChosen(index);
}

std::int32_t ChoiceButton::PlayNormal(float normalizedTime) {
    if (!animator) return 0;
    animator->Play(KindNormalState(), 0, normalizedTime);
    return 1;
}

std::string_view ChoiceButton::KindNormalState() const {
    if (kind == 1) return NormalState1;
    if (kind == 2) return NormalState2;
    return NormalState;
}

}  // namespace orvane
