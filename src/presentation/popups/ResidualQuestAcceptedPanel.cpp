/*
 * Fills the panel from a quest row, skipping unset widgets.
 */
#include "presentation/popups/ResidualQuestAcceptedPanel.h"

#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

// The row must not be empty, since its id and image key are read directly.
void ResidualQuestAcceptedPanel::SetQuest(const ResidualThoughtsQuestData& row) {
    if (TitleText) TitleText->set_text(GetQuestText(std::to_string(row->Id())));
    if (IconImage) LoadIconFitted(ResidualThoughtsQuestData::Text(row->ImageKey()), IconImage);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ResidualQuestAcceptedPanel, ResidualQuestAcceptedPanel)
