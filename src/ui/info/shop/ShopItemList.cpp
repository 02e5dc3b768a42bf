/*
 * Runs a shop's list of goods: builds the rows, follows the cursor and guides a purchase from row
 * click to confirmation. Both shop builders reduce their stock to StockEntry values and share
 * Build, which calls Prepare and so binds the handlers before it adds rows. A click raises
 * DetailRequested, SetConfirmMode opens the dialog or the lack-of-money message, and the answer
 * ends up in ConfirmResult; a cancel can raise CloseRequested. SelectedIndex mirrors the cursor
 * and stands still while the cursor is disabled, which is how the list finds its row again after a
 * no.
 */
#include "ui/info/shop/ShopItemList.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "character/status/StatusSetup2.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/ActionCallbacks.h"
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::ShopItemList, ShopItemList)

namespace orvane {

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SelectInNavigation(const engine::Ref<engine::GameObject>& object) {
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectGameObject(object);
}

// Takes the getter as a member pointer, so it is called just when the asset manager exists and
// callers need no check of their own.
void PlaySound(AssetManager::SoundRef (AssetManager::*slot)() const) {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound((*AssetManager::Instance().*slot)());
}

// Recovery blocked for the status value; a missing one is not blocked.
bool RecoveryBlocked(const CharacterComponent* component) {
    const auto* flags = component ? dynamic_cast<const IRangeFlags*>(component->Status.get()) : nullptr;
    return flags && flags->IsDepleted();
}

template <class Row>
bool HasRow(std::span<const Row> rows, int32_t id) {
    return std::any_of(rows.begin(), rows.end(), [id](const Row& row) { return row && row->Id() == id; });
}

}  // namespace

void ShopItemList::BuildFoodShop(std::span<const FoodShopData> stock, std::span<const FoodData> foods, int32_t money,
                                 int32_t requiredId, bool forced) {
    std::vector<StockEntry> entriesOfStock;
    // A null stock row still becomes an entry, with id 0, price 0 and Known false, so entry
    // indexes keep matching the stock.
    for (const FoodShopData& row : stock) {
        const int32_t id = row ? row->FoodId() : 0;
        entriesOfStock.push_back({row ? row->Price() : 0, id, row && HasRow(foods, id)});
    }
    Build(entriesOfStock, money, requiredId, forced, [](int32_t id) { return MenuTextKeys::GetFoodName(id); },
          MenuTextKeys::GetFoodShopTitle());
}

void ShopItemList::BuildItemShop(std::span<const ItemShopData> stock, std::span<const ItemData> items, int32_t money,
                                 int32_t requiredId, bool forced) {
    std::vector<StockEntry> entriesOfStock;
    for (const ItemShopData& row : stock) {
        const int32_t id = row ? row->ItemId() : 0;
        entriesOfStock.push_back({row ? row->Price() : 0, id, row && HasRow(items, id)});
    }
    Build(entriesOfStock, money, requiredId, forced,
          [](int32_t id) { return MenuTextKeys::GetItemName(std::to_string(id)); }, MenuTextKeys::GetItemShopTitle());
}

void ShopItemList::Build(const std::vector<StockEntry>& stock, int32_t money, int32_t requiredId, bool forced,
                         const std::function<std::string(int32_t)>& nameOf, const std::string& header) {
    Prepare(forced);

    engine::Transform* parent = listContainer && listContainer->content() ? listContainer->content().get() : nullptr;
    const engine::Ref<ShopItemList> self(this);
    int32_t selection = 0;
    for (size_t i = 0; i < stock.size(); ++i) {
        const StockEntry& item = stock[i];
        const auto index = static_cast<int32_t>(i);
        // An unknown id is logged but still gets its row; without a row prefab the warnings are
        // all that this loop produces.
        if (!item.Known) engine::Debug::LogWarning(fmt::format(fmt::runtime(MissingStockRowLog), index, item.Id));
        if (!entryPrefab) continue;
        engine::Ref<ShopEntryRow> row = engine::Object::Instantiate(entryPrefab, parent, false);
        entries.push_back(row);
        // Backgrounds repeat in order: with two sprites, rows 0 to 3 use 0, 1, 0, 1.
        const engine::Ref<engine::Sprite> background =
            rowBackgrounds.empty() ? engine::Ref<engine::Sprite>() : rowBackgrounds[i % rowBackgrounds.size()];
        // Money equal to the price counts as affordable: 100 against a price of 100 passes true.
        row->Setup(nameOf(item.Id), item.Price, index, money >= item.Price, background, [self](int32_t clicked) {
            if (self) self->onEntryClicked.Invoke(clicked);
        });
        // The last match wins: with the required id in rows 1 and 3, selection ends at 3.
        if (forced && item.Id == requiredId) selection = index;
    }
    // Only the required row looks available: an earlier row selling the same id does not.
    if (forced) {
        // The id test covers a stock without the required id: selection is then still 0, and row 0
        // is reset with the others.
        for (size_t i = 0; i < entries.size(); ++i)
            if (static_cast<int32_t>(i) != selection || stock[i].Id != requiredId) entries[i]->ResetIcon();
    }

    if (headerText) headerText->set_text(header);

    const engine::Ref<ShopEntryRow> selected = RowAt(forced ? selection : 0);
    const engine::Ref<engine::GameObject> selectedObject = selected ? selected->gameObject() : engine::Ref<engine::GameObject>();
    if (selectedObject) SelectInNavigation(selectedObject);
    if (listCursor) listCursor->SetDefaultItem(selectedObject);

    LinkRows();

    if (listCursor) {
        listCursor->BindInput();
        listCursor->set_enabled(true);
    }
    SyncSelectedIndex();
}

void ShopItemList::Prepare(bool forced) {
    BindHandlers();
    forcedPurchase = forced;
    if (currencyCounter) currencyCounter->Refresh();
    const engine::Ref<ShopItemList> self(this);
    // Both buttons share this callback and differ in the bool they are set up with; it feeds
    // onConfirmAnswer, where BindHandlers has attached OnConfirmAnswer.
    const auto answer = [self](bool yes) {
        if (self) self->onConfirmAnswer.Invoke(yes);
    };
    if (confirmYesButton) confirmYesButton->Setup(ConfirmYesLabel, true, answer);
    if (confirmNoButton) confirmNoButton->Setup(ConfirmNoLabel, false, answer);
    if (confirmNoButton) SetObjectActive(confirmNoButton->gameObject(), !forced);
    SetObjectActive(forcedHideB, !forced);
    SetObjectActive(forcedHideA, !forced);
}

void ShopItemList::BindHandlers() {
    // Bound once, whatever builds this list more than once.
    onEntryClicked.RemoveOwner(this);
    onConfirmAnswer.RemoveOwner(this);
    // RemoveOwner covers just the list's own events; the cancel handler sits on an input action
    // and has to come off separately.
    UnbindCancel();
    const engine::Ref<ShopItemList> self(this);
    onEntryClicked.Add(
        [self](int32_t index) {
            if (self) self->RequestDetail(index);
        },
        this);
    onConfirmAnswer.Add(
        [self](bool yes) {
            if (self) self->OnConfirmAnswer(yes);
        },
        this);
    AddPerformed<ShopItemList>(UiAction(&UIActions::Action03), this,
                               [](ShopItemList& list, const inputsys::InputAction::CallbackContext&) { list.OnCancel(); });
    InputHub::AddLock(InputLock::Ui);
}

void ShopItemList::UnbindCancel() { RemovePerformed(UiAction(&UIActions::Action03), this); }

// The clicked index is dropped; SelectedIndex, which follows the cursor, is the list's record of
// the current row.
void ShopItemList::RequestDetail(int32_t /*index*/) { DetailRequested.SetValue(true); }

void ShopItemList::SetConfirmMode(bool affordable) {
    // The message leaves the cursor enabled, and OnCancel closes the panel. DetailRequested is
    // lowered here because no confirm answer follows to do it.
    if (!affordable) {
        SetObjectActive(messagePanel, true);
        DetailRequested.SetValue(false);
        if (messageText) messageText->set_text(MenuTextKeys::GetNotEnoughMoneyText());
        return;
    }
    SetObjectActive(confirmDialog, true);
    if (listCursor) {
        listCursor->SetLocked(true);
        listCursor->SetCursorVisible(false);
        listCursor->SetReselect(false);
    }
    SetObjectActive(listHint, false);
    // Disabling the cursor also stops LateUpdate from syncing, so SelectedIndex keeps the row
    // being bought until ReturnToList reads it.
    if (listCursor) listCursor->set_enabled(false);
    if (confirmYesButton) SelectInNavigation(confirmYesButton->gameObject());
    SetEntriesEnabled(false);
}

void ShopItemList::OnConfirmAnswer(bool yes) {
    DetailRequested.SetValue(false);
    if (detailPanel) SetObjectActive(detailPanel->gameObject(), false);
    SetObjectActive(confirmDialog, false);
    // Set after the dialog is hidden and the request lowered, so whoever reacts to the result
    // finds both already done. A yes leaves the cursor and the rows disabled here; a no restores
    // them.
    ConfirmResult.SetValue(yes);
    if (yes) {
        PlaySound(&AssetManager::GetAssetSlot11);
    } else {
        ReturnToList();
        SetEntriesEnabled(true);
        PlaySound(&AssetManager::GetAssetSlot05);
    }
}

// Handles one layer per press: a forced purchase ignores it, an open message panel is closed, an
// open confirm dialog blocks it, and after those the shop asks to close.
void ShopItemList::OnCancel() {
    if (forcedPurchase) return;
    if (messagePanel && messagePanel->activeSelf()) {
        SetEntriesEnabled(true);
        messagePanel->SetActive(false);
        return;
    }
    if (!confirmDialog || confirmDialog->activeSelf()) return;
    // Unbound first, so a second press cannot raise the close request again.
    UnbindCancel();
    CloseRequested.SetValue(true);
    // While an event script plays, the UI lock taken in BindHandlers is left in place.
    if (!EventScriptPlayer::IsPlaying()) InputHub::RemoveLock(InputLock::Ui);
}

// Undoes what SetConfirmMode did to the cursor and the hint, and puts the focus back on the row of
// SelectedIndex; making the rows interactable again is left to the caller.
void ShopItemList::ReturnToList() {
    if (listCursor) {
        listCursor->set_enabled(true);
        listCursor->SetCursorVisible(true);
        listCursor->SetLocked(false);
        listCursor->SetReselect(true);
    }
    if (const engine::Ref<ShopEntryRow> row = RowAt(SelectedIndex.Value())) {
        SelectInNavigation(row->gameObject());
        if (listCursor) listCursor->Select(row->gameObject());
    }
    if (detailPanel) SetObjectActive(detailPanel->gameObject(), true);
    SetObjectActive(listHint, true);
}

void ShopItemList::ShowDetail(const std::string& name, const std::string& effect, const std::string& description,
                              int32_t price, const engine::Ref<engine::Sprite>& icon) {
    if (detailPanel) {
        if (detailPanel->NameText) detailPanel->NameText->set_text(name);
        if (detailPanel->EffectText) detailPanel->EffectText->set_text(effect);
        if (detailPanel->PriceText) detailPanel->PriceText->set_text(std::to_string(price));
        if (icon && detailPanel->IconImage) detailPanel->IconImage->set_sprite(icon);
        SetObjectActive(detailPanel->gameObject(), true);
    }
    if (descriptionText) descriptionText->set_text(description);
    // Clears the lack-of-money text that SetConfirmMode may have left.
    if (messageText) messageText->set_text(std::string());
}

void ShopItemList::RefreshEntries(int32_t money) {
    for (const auto& row : entries)
        if (row) row->RefreshColour(money);
    if (currencyCounter) currencyCounter->Refresh();
}

void ShopItemList::SetEntriesEnabled(bool enabled) {
    for (const auto& row : entries)
        if (row && row->Button) row->SetInteractable(enabled);
}

void ShopItemList::SyncSelectedIndex() {
    // An empty list leaves the index at its last value instead of taking the cursor's.
    if (listCursor && !entries.empty()) SelectedIndex.SetValue(listCursor->CurrentIndex());
}

void ShopItemList::LateUpdate() {
    // The cursor moves in its update; the index follows in the same frame.
    if (listCursor && listCursor->isActiveAndEnabled()) SyncSelectedIndex();
}

void ShopItemList::OnDestroy() {
    // A forced purchase closes the shop without a cancel: the handler must not outlive the list.
    UnbindCancel();
}

void ShopItemList::LinkRows() {
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Ref<ShopEntryRow> previous = i > 0 ? entries[i - 1] : engine::Ref<ShopEntryRow>();
        const engine::Ref<ShopEntryRow> next = i + 1 < entries.size() ? entries[i + 1] : engine::Ref<ShopEntryRow>();
        ShopEntryRow::SetNavigation(entries[i], previous, next);
    }
}

engine::Ref<ShopEntryRow> ShopItemList::RowAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return {};
    return entries[static_cast<size_t>(index)];
}

// Starts from true, and one effect that can still do something turns the result false. An empty
// list, or one holding just kinds not handled here, gives true.
bool ShopItemList::AreEffectsSaturated(std::span<const ItemEffectData> effects) {
    const CharacterStatusRegistry* registry =
        CharacterStatusRegistry::HasInstance() ? CharacterStatusRegistry::Instance().get() : nullptr;
    bool result = true;
    for (const ItemEffectData& effect : effects) {
        if (!effect) continue;
        const auto kind = static_cast<int32_t>(effect->Kind());
        const float rate = static_cast<float>(effect->Amount()) * 0.01f;
        if (kind == 1 || kind == 2) {
            // Without a registry there is no body component, so RecoveryBlocked gives false and
            // the result turns false.
            result = result && RecoveryBlocked(registry ? registry->ActiveBodyComponent.get() : nullptr);
        } else if (kind == 3) {
            result = result && RecoveryBlocked(GlobalGameState::StatusSetup().get());
        } else if (ItemEffectData::IsMealKind(kind)) {
            // The table starts at FirstMealKind, hence the subtraction; without a registry the
            // kind's neutral rate is the one to beat.
            const float current = registry ? registry->MealModifiers[static_cast<size_t>(kind - CharacterStatusRegistry::FirstMealKind)].Rate
                                           : CharacterStatusRegistry::NeutralMealRate(kind);
            // An amount of 150 gives a rate of 1.5, which beats a current 1.2 and clears the
            // result; a rate equal to or below the current one leaves it alone.
            if (rate > current) result = false;
        }
    }
    return result;
}

}  // namespace orvane
