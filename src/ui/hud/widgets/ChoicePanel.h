#pragma once

#include "ui/hud/widgets/ChoiceButton.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Selectable.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The list of answers an event shows: one pre-built button per answer, centred around a point with
// wrap-around up and down navigation; it reports which answer was chosen and gives back the two
// payloads stored with it.
class ChoicePanel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view FullLog = "ChoicePanel: every button is taken";
    static constexpr std::string_view EmptyLog = "ChoicePanel: no choice to show";

    // Takes the first selection while choices show, so that none starts highlighted; may be missing.
    engine::Ref<ui::Selectable> anchor;
    float columnX = 0.0f;
    float centerY = 0.0f;
    float spacing = 60.0f;
    std::int32_t chosenIndex = -1;
    // Found among the children on first use; their order is the choices' order.
    std::vector<engine::Ref<ChoiceButton>> buttons;
    std::map<std::int32_t, std::any> primaryPayloads;
    std::map<std::int32_t, std::any> secondaryPayloads;
    std::int32_t lastIndex = -1;

    // The new choice's index, or -1 (a warning) when every button is taken.
    std::int32_t AddChoice(const std::string& text, std::int32_t kind, std::any primaryPayload, std::any secondaryPayload);
    // Places, links and shows the added choices.
    void ShowChoices();
    // Forgets every choice and hides the buttons and the anchor.
    void Clear();
    // Takes the choice and hides everything.
    void Choose(std::int32_t index);
    // A button's click: the choice sound, then as Choose.
    void OnChoiceClicked(std::int32_t index);
    bool HasChosen() const { return chosenIndex != -1; }
    // Empty when nothing is chosen.
    std::any GetChosenPrimary() const;
    std::any GetChosenSecondary() const;
    std::int32_t ButtonCount() const { return static_cast<std::int32_t>(buttons.size()); }
    void HideAll();
    // The number of buttons hidden.
    std::int32_t HideButtons();

    // The buttons start hidden.
    void Awake() override { HideButtons(); }

    static void DescribeFields(engine::Fields<ChoicePanel>& f) {
        f("anchor", &ChoicePanel::anchor)("columnX", &ChoicePanel::columnX)("centerY", &ChoicePanel::centerY)(
            "spacing", &ChoicePanel::spacing)("buttons", &ChoicePanel::buttons);
    }

private:
    void SetUpOnFirstUse();
};

}  // namespace orvane
