/*
 * Fills the reward popup by trying the reward's own item first and the fixed fallback second; Fill
 * serves both attempts, and its result decides whether the second one runs.
 */
#include "presentation/popups/ItemRewardPopup.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <exception>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::ItemRewardPopup, ItemRewardPopup)

namespace orvane {

bool ItemRewardPopup::Fill(int32_t itemId, std::string_view nameKey) {
    try {
        // The name is written before the row is looked up, so a false return can leave this item's
        // name showing until the fallback call overwrites it.
        if (NameText) NameText->set_text(GetItemName(nameKey));
        const ItemData item = MasterDataHost::Instance()->Get<ItemData>(itemId);
        if (!item) return false;
        // An icon that is not there leaves the picture empty; the name is still the reward's own.
        LoadIcon(ItemData::Text(item->IconName()), Icon);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ItemRewardPopup::Show(const QuestData& reward) {
    if (Icon) Icon->gameObject()->SetActive(true);
    const int32_t id = reward ? reward->Id() : 0;
    // The id doubles as the name key: id 12 looks up its name under "12". A null reward goes
    // straight to the fallback, whose own result is ignored.
    if (reward && Fill(id, std::to_string(id))) return;
    Fill(FallbackItemId, FallbackNameKey);
}

}  // namespace orvane
