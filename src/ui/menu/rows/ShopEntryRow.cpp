/*
 * Fills a shop row and keeps its price colour in line with the player's money and the current
 * selection. Setup stores the price and id, which later calls rely on: RefreshColour compares
 * money with the stored price, and the click listener reads the stored id. RefreshFromWallet feeds
 * the wallet balance into RefreshColour. SetNavigation links separate rows through their buttons.
 */
#include "ui/menu/rows/ShopEntryRow.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/EventSystem.h"

namespace orvane {

void ShopEntryRow::Setup(const std::string& name, int32_t price, int32_t id, bool affordable,
                         const engine::Ref<engine::Sprite>& icon, std::function<void(int32_t)> callback) {
    NameText->set_text(name);
    Price = price;
    PriceText->set_text(std::to_string(price));
    // Selection isn't considered here; a selected row turns blue at the next RefreshColour.
    SetPriceColour(affordable ? DarkGrey : Crimson);
    Id = id;
    IconImage->set_sprite(icon);

    // Removal goes through the remembered button, since Button may have been assigned a different
    // one after the listener was added.
    if (listenedButton_) listenedButton_->onClick().RemoveListener(clickListener_);
    engine::Ref<ShopEntryRow> self(this);
    listenedButton_ = Button;
    // The id is read from the row at click time, so a later change to Id is what gets reported.
    // The sound comes first and doesn't depend on the callback.
    clickListener_ = Button->onClick().AddListener([self, callback = std::move(callback)] {
        if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot07());
        if (callback && self) callback(self->Id);
    });
}

void ShopEntryRow::SetPriceColour(engine::Color colour) {
    PriceText->set_color(colour);
    SecondText->set_color(colour);
}

void ShopEntryRow::RefreshColour(int32_t money) {
    const ui::EventSystem* events = ui::EventSystem::current();
    const bool selected = events && events->currentSelectedGameObject() == gameObject();
    // Lack of money takes priority over selection. Money equal to the price is enough: at price
    // 300, a balance of 300 isn't crimson but 299 is.
    if (money < Price) SetPriceColour(Crimson);
    else SetPriceColour(selected ? Blue : DarkGrey);
}

void ShopEntryRow::RefreshFromWallet() {
    if (const auto items = GlobalGameState::Items()) RefreshColour(items->Wallet().Balance());
}

void ShopEntryRow::SetNavigation(const engine::Ref<ShopEntryRow>& row, const engine::Ref<ShopEntryRow>& above,
                                 const engine::Ref<ShopEntryRow>& below) {
    if (!row) return;
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (hud && hud->sharedState && hud->sharedState->VisibleDuringEvents) return;
    ui::Navigation navigation = row->Button->navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    if (above) navigation.selectOnUp = above->Button;
    if (below) navigation.selectOnDown = below->Button;
    row->Button->set_navigation(navigation);
}

void ShopEntryRow::ResetIcon() { IconImage->set_sprite(DefaultIcon); }

bool ShopEntryRow::Interactable() const { return Button->enabled(); }

void ShopEntryRow::SetInteractable(bool interactable) { Button->set_enabled(interactable); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ShopEntryRow, ShopEntryRow)
