/*
 * Writes a completed quest's title into its panel.
 */
#include "presentation/popups/ResidualQuestCompletedPanel.h"

#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

// The name is looked up by the decimal id, "12" for quest 12.
void ResidualQuestCompletedPanel::SetQuest(const ResidualThoughtsQuestData& row) {
    if (TitleText) TitleText->set_text(GetItemName(std::to_string(row->Id())));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ResidualQuestCompletedPanel, ResidualQuestCompletedPanel)
