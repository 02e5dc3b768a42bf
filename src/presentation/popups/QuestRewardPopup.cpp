/*
 * Fills the reward view of a residual-thought quest from its master data row, joining in the event
 * list by quest id. Each widget is optional and is skipped when unset.
 */
#include "presentation/popups/QuestRewardPopup.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"

#include "engine/core/TypeRegistry.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestRewardPopup, QuestRewardPopup)

namespace orvane {

// An empty row leaves the widgets as they were. Texts are looked up by the id in decimal, so quest
// 12 asks for "12".
void QuestRewardPopup::Show(const ResidualThoughtsQuestData& quest) {
    if (!quest) return;
    const int32_t id = quest->Id();
    if (TitleText) TitleText->set_text(GetQuestText(std::to_string(id)));
    const auto events = MasterDataHost::Instance()->FindAll<ResidualThoughtsQuestEventlist>(
        [id](const ResidualThoughtsQuestEventlist& row) { return row->QuestId() == id; });
    // Of several matching events the first one found is shown; no result and an empty result both
    // give "---".
    if (EventText) {
        EventText->set_text(events && !events->empty()
                                ? GetQuestEventText(ResidualThoughtsQuestEventlist::Text(events->front()->FlagName()))
                                : std::string(NoEventText));
    }
    if (CharacterText) CharacterText->set_text(GetCharacterName(ResidualThoughtsQuestData::Text(quest->CharacterKey())));
    if (Icon) LoadIconFitted(ResidualThoughtsQuestData::Text(quest->ImageKey()), Icon);
}

}  // namespace orvane
