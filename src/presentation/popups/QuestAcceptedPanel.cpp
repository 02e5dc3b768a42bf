/*
 * Fills the accepted-quest panel from one quest row, resolving its texts by string keys and taking
 * the description from the quest's step rows.
 */
#include "presentation/popups/QuestAcceptedPanel.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestEventlist.h"

#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

// The row and the three texts must be present, since they are dereferenced directly.
void QuestAcceptedPanel::SetQuest(const QuestData& row) {
    const int32_t id = row->Id();
    TitleText->set_text(GetQuestText(std::to_string(id)));
    // Steps are matched by quest id, and the first one in the order FindAll returns them supplies
    // the description.
    const auto steps = MasterDataHost::Instance()->FindAll<QuestEventlist>(
        [id](const QuestEventlist& step) { return step->QuestId() == id; });
    // A quest without steps in the master data shows no description rather than failing.
    DescriptionText->set_text(steps && !steps->empty()
                                  ? Lookup(StepTextTable, QuestEventlist::Text(steps->front()->FlagName()))
                                  : std::string());
    LoadIconFitted(QuestData::Text(row->ImageKey()), IconImage);
    NameText->set_text(Lookup(NameTable, QuestData::Text(row->CharacterKey())));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestAcceptedPanel, QuestAcceptedPanel)
