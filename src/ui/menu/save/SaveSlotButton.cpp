/*
 * Shows one save slot, filled or empty, and routes its clicks. The set-up methods share the same
 * steps: SetTexts or Clear changes the look, ShowBadge or HideBadge handles the mode level, and
 * Listen records who hears about a click. The slot index and callback live in closure_, which the
 * single button listener consults when clicked, so refilling a row redirects its clicks without
 * adding another listener. Most component references are optional and are tested before use.
 */
#include "ui/menu/save/SaveSlotButton.h"

#include "presentation/records/ModeLevelSettings.h"
#include "ui/menu/save/SaveSlotLabelTexts.h"
#include "ui/menu/save/SaveSlotSummary.h"

#include "engine/core/TypeRegistry.h"

#include <charconv>

ENGINE_REGISTER_TYPE_NAMED(orvane::SaveSlotButton, SaveSlotButton)

namespace orvane {

namespace {

void SetShown(const engine::Ref<ui::Graphic>& graphic, bool shown) {
    if (graphic) graphic->gameObject()->SetActive(shown);
}

}  // namespace

void SaveSlotButton::Setup(int32_t slotIndex, Callback callback, bool firstRow, const SaveSlotSummary& summary,
                           bool alwaysListen) {
    SetShown(FirstRowBackground, firstRow);
    SetShown(OtherRowBackground, !firstRow);
    // The button's target graphic has to follow the background that is actually visible.
    if (Button) Button->set_targetGraphic(firstRow ? FirstRowBackground : OtherRowBackground);
    SetTexts(summary);
    if (alwaysListen || !firstRow) Listen(slotIndex, std::move(callback));
    ShowBadge(summary.LanguageIndex);
}

// The backgrounds are left untouched, so the row keeps the look chosen by an earlier Setup or
// Clear.
void SaveSlotButton::SetupFilled(const SaveSlotSummary& summary, Callback callback, int32_t slotIndex) {
    SetTexts(summary);
    // A listener wired in content already handles the click; adding another would make one click
    // act twice.
    if (callback && Button && Button->onClick().GetPersistentEventCount() == 0) Listen(slotIndex, std::move(callback));
    ShowBadge(summary.LanguageIndex);
}

void SaveSlotButton::SetupEmpty(int32_t slotIndex, Callback callback) {
    Clear();
    if (callback) Listen(slotIndex, std::move(callback));
}

// Resets only the look and the filled flag. The closure stays, so a row cleared without a new
// callback still reports its earlier slot.
void SaveSlotButton::Clear() {
    filled_ = false;
    SetShown(FirstRowBackground, false);
    SetShown(OtherRowBackground, true);
    if (LabelText) LabelText->set_text("");
    if (DateText) DateText->set_text("");
    if (PlayTimeText) {
        PlayTimeText->set_text("");
        PlayTimeText->gameObject()->SetActive(false);
    }
    if (CompletionMark) CompletionMark->SetActive(false);
    HideBadge();
}

void SaveSlotButton::SetTexts(const SaveSlotSummary& summary) {
    filled_ = true;
    if (LabelText) LabelText->set_text(BuildLabel(summary.ModeId, summary.DayText, summary.HalfDayCounter, summary.MapIdText));
    if (DateText) DateText->set_text(summary.DateText);
    if (PlayTimeText) {
        PlayTimeText->set_text(summary.PlayTimeText);
        PlayTimeText->gameObject()->SetActive(true);
    }
    if (CompletionMark) CompletionMark->SetActive(summary.CompletionFlag);
}

// Joins chapter, day, period and area. With pieces C, D, P and A the result is "C / D P / A";
// without a chapter it is "D P / A".
std::string SaveSlotButton::BuildLabel(int32_t modeId, const std::string& dayText, int32_t halfDayCounter,
                                       const std::optional<std::string>& mapIdText) {
    // The special mode has one fixed text, so day, period and area are ignored.
    if (modeId == SaveSlotSummary::SpecialMode) return SaveSlotLabelTexts::SpecialText();
    const std::string prefix = SaveSlotLabelTexts::ChapterText(modeId);
    // The summaries write the day from a number; anything else counts as day 1.
    int32_t day = 1;
    // from_chars writes to day only on success, so empty text, text that doesn't start with a
    // number, or a number too large for the type leaves the 1 in place. "12" gives 12.
    std::from_chars(dayText.data(), dayText.data() + dayText.size(), day);
    std::string label;
    if (!prefix.empty()) label = prefix + std::string(SeparatorB);
    label += SaveSlotLabelTexts::DayText(day);
    label += SeparatorA;
    label += SaveSlotLabelTexts::PeriodText(halfDayCounter);
    label += SeparatorB;
    label += SaveSlotLabelTexts::AreaText(mapIdText).value_or("");
    return label;
}

void SaveSlotButton::SetNavigation(const engine::Ref<SaveSlotButton>& up, const engine::Ref<SaveSlotButton>& down) {
    if (!Button) return;
    ui::Navigation navigation = Button->navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    if (up) navigation.selectOnUp = up->Button;
    if (down) navigation.selectOnDown = down->Button;
    Button->set_navigation(navigation);
}

// Answers from the closure, so it follows the latest Listen call.
std::optional<int32_t> SaveSlotButton::ListenedSlot() const {
    if (!closure_.Callback) return std::nullopt;
    return closure_.Index;
}

void SaveSlotButton::Listen(int32_t slotIndex, Callback callback) {
    // Replaced before the early return below, because a repeated call must still change the
    // target. After Listen(1, a) and then Listen(4, b), a click reaches b with slot 4 and a hears
    // nothing.
    closure_ = IndexedCallbackClosure(std::move(callback), slotIndex);
    // A button that already carries the listener must not get a second one, or a single click
    // would report repeatedly.
    if (!Button || listenedButton_.get() == Button.get()) return;
    listenedButton_ = Button;
    engine::Ref<SaveSlotButton> self(this);
    // Captures the row rather than the callback, so the closure current at the time of the click
    // is the one invoked.
    Button->onClick().AddListener([self] {
        if (self) self->closure_.Invoke();
    });
}

void SaveSlotButton::ShowBadge(int32_t languageIndex) {
    // A mode level outside the badges (a save from elsewhere) shows none.
    const auto index = static_cast<size_t>(languageIndex);
    // The level needs an entry in both lists, which content can fill to different lengths. With
    // four icons and four colours, 0 to 3 pass and 4 hides the badge.
    if (languageIndex < 0 || index >= LanguageIcons.size() || index >= LanguageColours.size()) {
        HideBadge();
        return;
    }
    if (LanguageIcon) {
        // Enabled again because an earlier HideBadge may have switched the component off.
        LanguageIcon->set_enabled(true);
        LanguageIcon->set_sprite(LanguageIcons[index]);
    }
    if (LanguageLabel) {
        LanguageLabel->set_enabled(true);
        LanguageLabel->set_text(ModeLevelSettings::GetLabel(languageIndex));
        LanguageLabel->set_color(LanguageColours[index]);
    }
}

void SaveSlotButton::HideBadge() {
    if (LanguageIcon) LanguageIcon->set_enabled(false);
    if (LanguageLabel) LanguageLabel->set_enabled(false);
}

}  // namespace orvane
