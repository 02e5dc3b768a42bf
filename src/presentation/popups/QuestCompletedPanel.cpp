/*
 * Shows a completed quest's reward by using the quest row's id as an item id, both for the name
 * and for the item row that holds the icon name.
 */
#include "presentation/popups/QuestCompletedPanel.h"

#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

void QuestCompletedPanel::SetQuest(const QuestData& row) {
    const int32_t id = row->Id();
    TitleText->set_text(GetItemName(std::to_string(id)));
    // Switched on first, so the icon can show even if its object was left inactive.
    IconImage->gameObject()->SetActive(true);
    LoadIcon(ItemData::Text(MasterDataHost::Instance()->Get<ItemData>(id)->IconName()), IconImage);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestCompletedPanel, QuestCompletedPanel)
