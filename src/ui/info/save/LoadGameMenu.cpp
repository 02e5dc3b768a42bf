/*
 * Opens the load screen and hands a chosen slot to the loader. The first Open creates the loader
 * and builds the rows; later ones redraw them from the same loader. A choice comes back through
 * the list's callback, which closes the hosting menu before loading.
 */
#include "ui/info/save/LoadGameMenu.h"

#include "ui/info/save/LoadSlotListView.h"
#include "ui/info/save/SaveSlotLoader.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LoadGameMenu, LoadGameMenu)

namespace orvane {

void LoadGameMenu::DescribeFields(engine::Fields<LoadGameMenu>& f) {
    f("ListView", &LoadGameMenu::ListView)("CloseListener", &LoadGameMenu::CloseListener)("StandAlone",
                                                                                      &LoadGameMenu::StandAlone);
}

void LoadGameMenu::RegisterMessages(engine::MessageTable<LoadGameMenu>& m) { m.Add("Open", &LoadGameMenu::Open); }

void LoadGameMenu::Open() {
    if (!ListView) return;
    // The loader also marks the list as built. It is created only once ListView is present, so an
    // Open without a list leaves the first build still to do.
    if (loader_) {
        RefreshRows();
    } else {
        loader_ = std::make_shared<SaveSlotLoader>(StandAlone);
        engine::Ref<LoadGameMenu> self(this);
        ListView->Build(loader_->GetSlotSummaries(), [self](int32_t slot) {
            if (self) self->OnSlotChosen(slot);
        });
    }
    if (StandAlone) ListView->Open();
}

void LoadGameMenu::RefreshRows() {
    if (!ListView || !loader_) return;
    for (int32_t i = 0; i < SlotRows; ++i) ListView->SetRow(loader_->GetSlotSummary(i), i);
    ListView->ResetCursor();
}

void LoadGameMenu::ResetCursor() {
    if (ListView) ListView->ResetCursor();
}

void LoadGameMenu::OnSlotChosen(int32_t slotIndex) {
    if (CloseListener) {
        // The flag is raised just for this Close and lowered again afterwards.
        CloseListener->SetCloseFlag(true);
        CloseListener->Close();
        CloseListener->SetCloseFlag(false);
    }
    // The loader outlives the menu, which the teardown may destroy with the HUD.
    const std::shared_ptr<SaveSlotLoader> loader = loader_;
    if (loader) loader->LoadSlot(slotIndex);
}

}  // namespace orvane
