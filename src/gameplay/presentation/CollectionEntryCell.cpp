#include "gameplay/presentation/CollectionEntryCell.h"

#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

bool CollectionEntryCell::IsCollected(int32_t id) { return GameState::Collection.IsCleared(id); }

void CollectionEntryCell::Setup(int32_t id, std::string_view secondImageKey, const engine::Ref<engine::GameObject>& extra) {
    Id = id;
    if (IsCollected(id)) {
        KnownView->SetActive(true);
        NotCollectedView->SetActive(false);
        IconImage->gameObject()->SetActive(true);
        // An id without an item row loads no icon: the image is cleared, so a reused cell keeps no
        // icon of its last id.
        const ItemData row = MasterDataHost::Instance()->Get<ItemData>(id);
        LoadIcon(row ? ItemData::Text(row->IconName()) : std::string_view(), IconImage);
        SecondImage->set_enabled(true);
        LoadIconFitted(secondImageKey, SecondImage);
        return;
    }
    IconImage->gameObject()->SetActive(false);
    KnownView->SetActive(false);
    NotCollectedView->SetActive(true);
    if (extra) extra->SetActive(false);
}

void CollectionEntryCell::ShowIfCollected(const engine::Ref<engine::GameObject>& object) const {
    if (object) object->SetActive(IsCollected(Id));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CollectionEntryCell, CollectionEntryCell)
