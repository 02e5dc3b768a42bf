#pragma once

#include "ui/menu/reel/ReelChoiceSelection.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The reel minigame's bet view: the bet-entry parts with three digit images and the strip cursor
// on the selected digit, and the two-choice confirmation menu.
class ReelGameMenuPanel : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t PartCount = 5;
    static constexpr std::int32_t DigitSlotCount = 3;

    // The five bet-entry parts; the fifth is hidden while the menu is open.
    std::vector<engine::Ref<engine::GameObject>> parts;
    engine::Ref<engine::GameObject> choice1;
    engine::Ref<engine::GameObject> choice2;
    engine::Ref<ui::RectTransform> strip;
    float stripOriginX = 0.0f;
    // The sprites of the digits 0 to 9.
    std::vector<engine::Ref<engine::Sprite>> digitSprites;
    // Hundreds, thousands, ten thousands.
    std::vector<engine::Ref<ui::Image>> digits;
    std::vector<engine::Ref<engine::Animator>> choiceAnimators;

    void CaptureStripOrigin();
    void ShowBetParts();
    // Opens the menu: part 5 hidden, both choices shown, choice 1 selected and highlighted.
    void ShowMenu();
    void HideAll();
    // The strip moved left by index strip widths from where it started.
    void SetStripIndex(std::int32_t index);
    // Nothing for a slot outside 0..2 or a digit outside 0..9.
    void SetDigit(std::int32_t slot, std::int32_t digit);
    void OnSelectionChanged(const engine::Ref<engine::GameObject>& selected) { selection_.OnSelectionChanged(selected); }
    // Click handlers; nothing while the menu is closed.
    void ChooseYes() { selection_.Choose(true); }
    void ChooseNo() { selection_.Choose(false); }
    bool IsMenuOpen() const { return selection_.IsOpen(); }

    static void DescribeFields(engine::Fields<ReelGameMenuPanel>& f) {
        using P = ReelGameMenuPanel;
        f("parts", &P::parts)("choice1", &P::choice1)("choice2", &P::choice2)("strip", &P::strip)(
            "digitSprites", &P::digitSprites)("digits", &P::digits)("choiceAnimators", &P::choiceAnimators);
    }
    static void RegisterMessages(engine::MessageTable<ReelGameMenuPanel>& m);

protected:
    void Start() override { CaptureStripOrigin(); }
    void OnDisable() override { selection_.Close(); }

private:
    void SetChoicesActive(bool active);

    ReelChoiceSelection selection_;
};

}  // namespace orvane
