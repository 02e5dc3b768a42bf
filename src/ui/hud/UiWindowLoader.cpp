/*
 * Builds the object tree for the battle's unit windows: one container under this object, made on
 * the first open, and one child of it per opened unit. The unit panels are kept elsewhere and are
 * reached through the global state when everything is closed.
 */
#include "ui/hud/UiWindowLoader.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void UiWindowLoader::CloseUnitWindows() {
    if (UnitWindowContainer) engine::Object::Destroy(UnitWindowContainer);
    if (const auto panels = GlobalGameState::UnitPanels()) {
        panels->DestroyAllPanels();
        panels->DestroyHeader();
    }
}

void UiWindowLoader::OpenUnitWindow(const engine::Ref<CharacterBase>& unit) {
    if (!UnitWindowContainer) {
        UnitWindowContainer = engine::GameObject::Create(UnitWindowContainerName);
        UnitWindowContainer->transform()->SetParent(transform(), false);
    }
    // A null unit still gets a window, with an empty name.
    const engine::Ref<engine::GameObject> window = engine::GameObject::Create(unit ? unit->name() : std::string());
    window->transform()->SetParent(UnitWindowContainer->transform(), false);
    Windows.push_back(window);
}

void UiWindowLoader::CloseWindow(const engine::Ref<engine::GameObject>& window) {
    if (window) engine::Object::Destroy(window);
    // Runs even for an empty handle. A window that is not listed leaves the list unchanged.
    const auto it = std::find(Windows.begin(), Windows.end(), window);
    if (it != Windows.end()) Windows.erase(it);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UiWindowLoader, UiWindowLoader)
