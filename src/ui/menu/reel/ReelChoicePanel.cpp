/*
 * Binds the message names ChooseYes and ChooseNo to the prompt's handlers, so the engine can call
 * them by name.
 */
#include "ui/menu/reel/ReelChoicePanel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ReelChoicePanel::RegisterMessages(engine::MessageTable<ReelChoicePanel>& m) {
    m.Add("ChooseYes", &ReelChoicePanel::ChooseYes).Add("ChooseNo", &ReelChoicePanel::ChooseNo);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelChoicePanel, ReelChoicePanel)
