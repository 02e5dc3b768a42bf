#include "ui/hud/UiWindowLoader.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/menu/BattleUnitPanelList.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void UiWindowLoader::CloseUnitWindows() {
    if (UnitWindowContainer) engine::Object::Destroy(UnitWindowContainer);
    if (const auto panels = GlobalGameState::UnitPanels()) {
        panels->DestroyAllPanels();
        panels->DestroyHeader();
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UiWindowLoader, UiWindowLoader)
