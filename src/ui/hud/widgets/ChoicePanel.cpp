/*
 * Fills a fixed set of child buttons with choices, lays them out, and records which one was
 * clicked. The order of calls is Clear, one AddChoice per answer, then ShowChoices; a click comes
 * back through the callback given to the button and ends in Choose. Choose hides the buttons but
 * keeps both payload maps, so the chosen payloads stay readable until Clear. lastIndex is the last
 * slot in use, with -1 for none, and it keys the payloads as well as the buttons.
 */
#include "ui/hud/widgets/ChoicePanel.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChoicePanel, ChoicePanel)

namespace orvane {

void ChoicePanel::SetUpOnFirstUse() {
    // A list already filled, by the prefab or an earlier call, is kept as it is, so the search for
    // children runs only while the list is empty.
    if (!buttons.empty()) return;
    buttons = GetComponentsInChildren<ChoiceButton>(true);
    if (anchor) anchor->gameObject()->SetActive(false);
}

std::int32_t ChoicePanel::AddChoice(const std::string& text, std::int32_t kind, std::any primaryPayload,
                                    std::any secondaryPayload) {
    SetUpOnFirstUse();
    // lastIndex + 1 is the slot about to be used: with 4 buttons and lastIndex 3, slot 4 does not
    // exist and the choice is refused before anything changes.
    if (lastIndex + 1 >= ButtonCount()) {
        engine::Debug::LogWarning(std::string(FullLog));
        return -1;
    }
    ++lastIndex;
    const engine::Ref<ChoicePanel> self(this);
    // The click passes on the button's own index field, not lastIndex. That field must equal the
    // button's position in the list, or the payload lookup finds another choice or none.
    if (const engine::Ref<ChoiceButton>& button = buttons[static_cast<std::size_t>(lastIndex)])
        button->Setup(text, kind, [self](std::int32_t index) {
            if (self) self->OnChoiceClicked(index);
        });
    primaryPayloads[lastIndex] = std::move(primaryPayload);
    secondaryPayloads[lastIndex] = std::move(secondaryPayload);
    return lastIndex;
}

void ChoicePanel::ShowChoices() {
    if (lastIndex < 0) {
        engine::Debug::LogWarning(std::string(EmptyLog));
        return;
    }
    // The top row's height centres the list on centerY. With spacing 60, four choices give (2 -
    // 0.5) * 60 = 90, so the rows lie at 90, 30, -30 and -90 from the centre; three give 1 * 60,
    // so 60, 0 and -60.
    const std::int32_t half = (lastIndex + 1) / 2;
    float y = ((lastIndex % 2 != 0) ? static_cast<float>(half) - 0.5f : static_cast<float>(half)) * spacing + centerY;
    const auto at = [this](std::int32_t i) { return buttons[static_cast<std::size_t>(i)]; };
    for (std::int32_t i = 0; i <= lastIndex && i < ButtonCount(); ++i) {
        const engine::Ref<ChoiceButton> button = at(i);
        if (!button || !button->HasText()) continue;
        // The ends link to each other, and a single choice links to itself.
        const engine::Ref<ChoiceButton> previous = at(i == 0 ? lastIndex : i - 1);
        const engine::Ref<ChoiceButton> next = at(i == lastIndex ? 0 : i + 1);
        button->transformPtr()->set_localPosition(engine::Vector3(columnX, y, 0.0f));
        y -= spacing;
        button->SetNavigation(previous, next);
        button->Show();
    }
    const auto focus = SelectableNavigation::Instance();
    const engine::Ref<ChoiceButton> first = at(0);
    if (anchor) {
        anchor->gameObject()->SetActive(true);
        focus->SelectGameObject(anchor->gameObject());
        ui::Navigation navigation = anchor->navigation();
        navigation.mode = ui::Navigation::Mode::Explicit;
        const engine::Ref<ui::Selectable> target = first ? first->selectable : engine::Ref<ui::Selectable>();
        // Every direction leads from the anchor to the first button, so whichever direction is
        // pressed first enters the list there.
        navigation.selectOnUp = navigation.selectOnDown = navigation.selectOnLeft = navigation.selectOnRight = target;
        anchor->set_navigation(navigation);
    } else if (first) {
        focus->SelectGameObject(first->gameObject());
        first->Select();
    }
}

void ChoicePanel::Clear() {
    chosenIndex = -1;
    lastIndex = -1;
    primaryPayloads.clear();
    secondaryPayloads.clear();
    HideAll();
}

void ChoicePanel::Choose(std::int32_t index) {
    // Recorded before hiding; HideAll touches neither the index nor the payloads.
    chosenIndex = index;
    HideAll();
}

void ChoicePanel::OnChoiceClicked(std::int32_t index) {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot04());
    Choose(index);
}

std::any ChoicePanel::GetChosenPrimary() const {
    const auto it = primaryPayloads.find(chosenIndex);
    // The payload is returned as a copy, so the stored one remains for further reads.
    return chosenIndex == -1 || it == primaryPayloads.end() ? std::any() : it->second;
}

std::any ChoicePanel::GetChosenSecondary() const {
    const auto it = secondaryPayloads.find(chosenIndex);
    return chosenIndex == -1 || it == secondaryPayloads.end() ? std::any() : it->second;
}

void ChoicePanel::HideAll() {
    HideButtons();
    if (anchor) anchor->gameObject()->SetActive(false);
}

std::int32_t ChoicePanel::HideButtons() {
    // Awake comes through here, so the buttons are normally collected before the first choice is
    // added.
    SetUpOnFirstUse();
    std::int32_t count = 0;
    for (const engine::Ref<ChoiceButton>& button : buttons) {
        if (!button) continue;
        button->Hide();
        ++count;
    }
    return count;
}

}  // namespace orvane
