/*
 * Holds one catalogue row's keys as strings and labels the cell from them. Setup copies the keys
 * out of the master data, after which RefreshLabel can run again at any time to pick up a changed
 * unlock flag.
 */
#include "ui/menu/catalogue/CatalogueCell.h"

#include "foundation/state/GameState.h"
#include "ui/menu/catalogue/CatalogueText.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CatalogueCell, CatalogueCell)

namespace orvane {

bool CatalogueCell::IsUnlocked(std::string_view flag) { return GameState::Flags.IsSet(flag); }

void CatalogueCell::Setup(const BodyData& row) {
    IdText = std::to_string(row->Id());
    IconKey = std::string(BodyData::Text(row->PortraitName()));
    DescriptionKey = std::string(BodyData::Text(row->DescriptionKey()));
    UnlockFlag = std::string(BodyData::Text(row->ObtainedFlagKey()));
    // Comes last because the label depends on the flag and the id stored above.
    RefreshLabel();
}

void CatalogueCell::RefreshLabel() {
    if (!Label) return;
    Label->set_text(IsUnlocked() ? CatalogueText::Get(IdText) : std::string(LockedLabel));
}

// The navigation is changed in a copy and written back, which keeps its other settings. A
// neighbour that has no button counts as no target in that direction.
void CatalogueCell::SetNavigation(const engine::Ref<CatalogueCell>& previous, const engine::Ref<CatalogueCell>& next) {
    if (!Button) return;
    ui::Navigation navigation = Button->navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    navigation.selectOnUp = previous ? previous->Button : engine::Ref<ui::Selectable>();
    navigation.selectOnDown = next ? next->Button : engine::Ref<ui::Selectable>();
    Button->set_navigation(navigation);
}

}  // namespace orvane
