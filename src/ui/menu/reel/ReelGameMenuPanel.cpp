/*
 * Turns the bet view's objects on and off to move between entering a bet and confirming it, and
 * updates the digits and strip on request. The strip's start position is captured in Start, and
 * later moves are computed from it. Unset object references are skipped.
 */
#include "ui/menu/reel/ReelGameMenuPanel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ReelGameMenuPanel::CaptureStripOrigin() {
    if (strip) stripOriginX = strip->localPosition().x;
}

void ReelGameMenuPanel::ShowBetParts() {
    SetChoicesActive(false);
    // Also brings back the fifth part, which ShowMenu hides.
    for (const auto& part : parts)
        if (part) part->SetActive(true);
}

void ReelGameMenuPanel::ShowMenu() {
    if (parts.size() >= PartCount && parts[PartCount - 1]) parts[PartCount - 1]->SetActive(false);
    SetChoicesActive(true);
    selection_.Open(choice1, choice2, choiceAnimators);
}

void ReelGameMenuPanel::HideAll() {
    for (const auto& part : parts)
        if (part) part->SetActive(false);
    SetChoicesActive(false);
}

void ReelGameMenuPanel::SetStripIndex(std::int32_t index) {
    if (!strip) return;
    engine::Vector3 position = strip->localPosition();
    // Measured from the captured origin rather than the current x, so repeated calls don't add up:
    // origin 30, width 80 and index 2 give 30 - 160 = -130.
    position.x = stripOriginX - static_cast<float>(index) * strip->rect().width();
    strip->set_localPosition(position);
}

void ReelGameMenuPanel::SetDigit(std::int32_t slot, std::int32_t digit) {
    if (slot < 0 || slot >= DigitSlotCount || digit < 0 || digit > 9) return;
    if (static_cast<size_t>(slot) >= digits.size() || static_cast<size_t>(digit) >= digitSprites.size()) return;
    if (const auto& image = digits[static_cast<size_t>(slot)]) image->set_sprite(digitSprites[static_cast<size_t>(digit)]);
}

void ReelGameMenuPanel::SetChoicesActive(bool active) {
    if (choice1) choice1->SetActive(active);
    if (choice2) choice2->SetActive(active);
}

void ReelGameMenuPanel::RegisterMessages(engine::MessageTable<ReelGameMenuPanel>& m) {
    m.Add("ChooseYes", &ReelGameMenuPanel::ChooseYes).Add("ChooseNo", &ReelGameMenuPanel::ChooseNo);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelGameMenuPanel, ReelGameMenuPanel)
