/*
 * Fills one row with a looked-up label and a formatted rate, and hides it together with its linked
 * object.
 */
#include "ui/info/status/StatusEffectRow.h"

#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/widgets/SkillInfoPanel.h"

#include "engine/core/GameObject.h"

namespace orvane {

void StatusEffectRow::Setup(int32_t rowPosition, const std::string& labelKey, const MealModifierSlot& pair) {
    position = rowPosition;
    if (label) label->set_text(CharacterTextKeys::GetMenuText(labelKey));
    if (valueText) valueText->set_text(SkillInfoPanel::RateText(pair.Rate));
}

float StatusEffectRow::Height() const { return rect ? rect->rect().height() : 0.0f; }

void StatusEffectRow::Hide() {
    gameObject()->SetActive(false);
    // Switched off by its own call, so the linked object need not be a child of the row.
    if (linked) linked->gameObject()->SetActive(false);
}

}  // namespace orvane
