#include "ui/menu/widgets/InventoryIconStrip.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/Inventory.h"
#include "gameplay/ItemService.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/EventData.h"

namespace orvane {

void InventoryIconStrip::Build() {
    const auto items = GlobalGameState::Items();
    inventory_ = items ? &items->Inventory() : nullptr;
    for (const auto& view : views_)
        if (view) engine::Object::Destroy(view->gameObject());
    views_.clear();
    if (!inventory_ || !ViewPrefab) return;
    const engine::Ref<MasterDataHost> host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : nullptr;
    for (const int32_t id : inventory_->Items()) {
        if (!host || !host->Get<ItemData>(id)) continue;
        const engine::Ref<InventoryIconView> view = engine::Object::Instantiate(ViewPrefab, transformPtr());
        if (!view) continue;
        view->transform()->set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        views_.push_back(view);
    }
}

int32_t InventoryIconStrip::UseOne(int32_t itemId) {
    const auto items = GlobalGameState::Items();
    if (!items) return 0;
    Inventory& inventory = items->Inventory();
    const int32_t held = inventory.Count(itemId);
    if (held >= 1) return inventory.Remove(itemId) ? 1 : 0;
    return held;
}

engine::Ref<InventoryIconView> InventoryIconStrip::GetIconView(const ui::PointerEventData* pointer) {
    if (!pointer) return {};
    const engine::Ref<engine::GameObject>& target = pointer->pointerCurrentRaycast.gameObject;
    return target ? target->GetComponent<InventoryIconView>() : engine::Ref<InventoryIconView>();
}

void InventoryIconStrip::RegisterMessages(engine::MessageTable<InventoryIconStrip>& m) {
    m.Add("Build", &InventoryIconStrip::Build).Add("Refresh", &InventoryIconStrip::Refresh);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::InventoryIconView, InventoryIconView)
ENGINE_REGISTER_TYPE_NAMED(orvane::InventoryIconStrip, InventoryIconStrip)
