#pragma once

#include "ui/menu/widgets/IndexedCallbackClosure.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

struct SaveSlotSummary;

// One row of the save and load lists: a slot's progress label, save date, play time, completion
// mark and mode-level badge, or the empty look. Slot 0 has a background of its own. A click reports
// the slot index to the owner's callback. The row holds one click listener for its whole life; a
// set-up with a callback replaces the callback it reports to, one without keeps it.
class SaveSlotButton : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(int32_t)>;
    // Between the day and the period, and before the period's and the area's piece.
    static constexpr std::string_view SeparatorA = " ";
    static constexpr std::string_view SeparatorB = " / ";

    engine::Ref<ui::Button> Button;
    engine::Ref<ui::Graphic> FirstRowBackground;
    engine::Ref<ui::Graphic> OtherRowBackground;
    engine::Ref<ui::TMP_Text> LabelText;
    engine::Ref<ui::TMP_Text> PlayTimeText;
    engine::Ref<ui::TMP_Text> DateText;
    engine::Ref<engine::GameObject> CompletionMark;
    // One per mode level, 0 to 3.
    std::vector<engine::Ref<engine::Sprite>> LanguageIcons;
    engine::Ref<ui::Image> LanguageIcon;
    engine::Ref<ui::TMP_Text> LanguageLabel;
    std::vector<engine::Color> LanguageColours{
        {31.0f / 255.0f, 81.0f / 255.0f, 136.0f / 255.0f, 1.0f},
        {37.0f / 255.0f, 93.0f / 255.0f, 125.0f / 255.0f, 1.0f},
        {89.0f / 255.0f, 57.0f / 255.0f, 149.0f / 255.0f, 1.0f},
        {147.0f / 255.0f, 51.0f / 255.0f, 51.0f / 255.0f, 1.0f},
    };

    // A new row from a summary. The click listener is added when alwaysListen is set or the row is
    // not the first (a filled slot 0 of the save list never reacts).
    void Setup(int32_t slotIndex, Callback callback, bool firstRow, const SaveSlotSummary& summary, bool alwaysListen);
    // Refills a row; with a callback (and no listener wired in content) clicks report to it.
    void SetupFilled(const SaveSlotSummary& summary, Callback callback, int32_t slotIndex);
    // The empty look; with a callback clicks report to it.
    void SetupEmpty(int32_t slotIndex, Callback callback);
    void Clear();
    void SetTexts(const SaveSlotSummary& summary);
    static std::string BuildLabel(int32_t modeId, const std::string& dayText, int32_t halfDayCounter,
                                  const std::optional<std::string>& mapIdText);
    // Explicit up and down navigation; an absent neighbour leaves its direction as it was.
    void SetNavigation(const engine::Ref<SaveSlotButton>& up, const engine::Ref<SaveSlotButton>& down);

    // Whether the row shows a save.
    bool IsFilled() const { return filled_; }
    // The slot a click reports, or none without a callback.
    std::optional<int32_t> ListenedSlot() const;

    static void DescribeFields(engine::Fields<SaveSlotButton>& f) {
        f("Button", &SaveSlotButton::Button)("FirstRowBackground", &SaveSlotButton::FirstRowBackground)(
            "OtherRowBackground", &SaveSlotButton::OtherRowBackground)("LabelText", &SaveSlotButton::LabelText)(
            "PlayTimeText", &SaveSlotButton::PlayTimeText)("DateText", &SaveSlotButton::DateText)(
            "CompletionMark", &SaveSlotButton::CompletionMark)("LanguageIcons", &SaveSlotButton::LanguageIcons)(
            "LanguageIcon", &SaveSlotButton::LanguageIcon)("LanguageLabel", &SaveSlotButton::LanguageLabel)(
            "LanguageColours", &SaveSlotButton::LanguageColours);
    }

private:
    void Listen(int32_t slotIndex, Callback callback);
    void ShowBadge(int32_t languageIndex);
    void HideBadge();

    IndexedCallbackClosure closure_;
    engine::Ref<ui::Button> listenedButton_;
    bool filled_ = false;
};

}  // namespace orvane
