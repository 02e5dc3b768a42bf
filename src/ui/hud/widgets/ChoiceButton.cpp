/*
 * Runs one answer button from setup to click. Setup stores the text, kind and callback but leaves
 * visibility alone; Show then activates the button, and Hide clears text and callback together, so
 * a hidden button stays hidden until Setup gives it text again. While enabled, the button listens
 * to the shared SelectableNavigation and switches between the normal and selected animator states
 * of its kind. The kind set last decides both the label style and those states.
 */
#include "ui/hud/widgets/ChoiceButton.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChoiceButton, ChoiceButton)

namespace orvane {

void ChoiceButton::Setup(const std::string& text, std::int32_t choiceKind, std::function<void(std::int32_t)> chosen) {
    if (label) label->set_text(text);
    kind = choiceKind;
    onChosen = std::move(chosen);
    // Kind 2 takes kind2Style here and later plays "Normal2" and "Selected2"; an unlisted kind
    // such as 7 takes the plain style and states.
    if (labelStyle) labelStyle->set_StringReference(kind == 1 ? kind1Style : (kind == 2 ? kind2Style : normalStyle));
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
    // The navigation is edited as a copy and written back below. A missing neighbour leaves the
    // link of that direction as it was.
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
    std::int32_t count = 0;
    if (animator) {
        animator->Play(KindNormalState(), 0, normalizedTime);
        ++count;
    }
    for (const engine::Ref<engine::Animator>& extra : extraAnimators) {
        if (!extra) continue;
        extra->Play(KindNormalState(), 0, normalizedTime);
        ++count;
    }
    return count;
}

void ChoiceButton::OnSelectionChanged(const engine::Ref<engine::GameObject>& selected) {
    // An empty selection counts as another object, so the button falls back to its normal look.
    const bool isThis = selectable && selected && selected.get() == selectable->gameObjectPtr();
    if (!isThis) {
        // Time 1 jumps to the end of the normal state, where Show uses 0 to play it from the
        // start.
        PlayNormal(1.0f);
        return;
    }
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
    if (animator) animator->Play(KindSelectedState());
}

void ChoiceButton::OnEnable() {
    const engine::Ref<ChoiceButton> self(this);
    // The returned id is kept because OnDisable needs it to remove exactly this handler.
    selectionHandler_ = SelectableNavigation::Instance()->SelectionChanged.Add(
        [self](engine::Ref<engine::GameObject> selected) {
            if (self) self->OnSelectionChanged(selected);
        },
        this);
}

void ChoiceButton::OnDisable() {
    // The navigation may be gone before the button is disabled, so its existence is tested before
    // the handler is removed.
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectionChanged.Remove(selectionHandler_);
    selectionHandler_ = 0;
}

std::string_view ChoiceButton::KindNormalState() const {
    if (kind == 1) return NormalState1;
    if (kind == 2) return NormalState2;
    return NormalState;
}

std::string_view ChoiceButton::KindSelectedState() const {
    if (kind == 1) return SelectedState1;
    if (kind == 2) return SelectedState2;
    return SelectedState;
}

}  // namespace orvane
