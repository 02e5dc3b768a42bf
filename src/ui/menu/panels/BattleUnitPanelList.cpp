#include "ui/menu/panels/BattleUnitPanelList.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void BattleUnitPanelList::Awake() { GlobalGameState::SetUnitPanels(engine::Ref<BattleUnitPanelList>(this)); }

void BattleUnitPanelList::DestroyAllPanels() {
    for (const auto& panel : Panels)
        if (panel) engine::Object::Destroy(panel->gameObject());
    Panels.clear();
}

void BattleUnitPanelList::AddUnitPanel(const engine::Ref<CharacterBase>& unit) {
    PanelUnits.push_back(unit);
    if (PanelPrefab) engine::Object::Instantiate(PanelPrefab, PanelParent ? PanelParent.get() : transform().get());
}

void BattleUnitPanelList::DestroyHeader() {
    if (Header) engine::Object::Destroy(Header->gameObject());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleUnitPanelList, BattleUnitPanelList)
