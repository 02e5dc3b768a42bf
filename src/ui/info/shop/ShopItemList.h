#pragma once

#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/tables/ItemShopData.h"
#include "ui/info/shop/ShopDetailPanel.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/rows/CurrencyCounterDisplay.h"
#include "ui/menu/rows/ShopEntryRow.h"
#include "ui/menu/shop/ShopConfirmButton.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The list half of a shop window: a row per stock entry, a detail panel for the current row, the
// yes/no confirm dialog, the message for a price above the money and the money counter. It buys
// nothing: the shop screen builds one per opening, watches its four outputs and calls back. In a
// forced purchase the required entry starts selected, the other rows look unavailable, cancel is
// ignored and the dialog has no "no".
class ShopItemList : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ConfirmYesLabel = "Yes";
    static constexpr std::string_view ConfirmNoLabel = "No";
    static constexpr const char* MissingStockRowLog = "ShopItemList: stock row {} sells id {}, which has no master row";

    std::vector<engine::Ref<ShopEntryRow>> entries;
    engine::Ref<ShopEntryRow> entryPrefab;
    engine::Ref<ShopDetailPanel> detailPanel;
    // Its content is the rows' parent.
    engine::Ref<ui::ScrollRect> listContainer;
    engine::Ref<CurrencyCounterDisplay> currencyCounter;
    // Row i takes entry i modulo the count; none without entries.
    std::vector<engine::Ref<engine::Sprite>> rowBackgrounds;
    engine::Ref<engine::GameObject> confirmDialog;
    engine::Ref<ShopConfirmButton> confirmYesButton;
    engine::Ref<ShopConfirmButton> confirmNoButton;
    engine::Ref<ui::TMP_Text> headerText;
    engine::Ref<ScrollListCursor> listCursor;

    // True: a row was clicked.
    rx::ReactiveProperty<bool> DetailRequested{false};
    // The dialog's answer, true = buy (the shop screen puts it back to false after buying).
    rx::ReactiveProperty<bool> ConfirmResult{false};
    // True: leave the shop.
    rx::ReactiveProperty<bool> CloseRequested{false};
    // The current row, in step with the list cursor.
    rx::ReactiveProperty<int32_t> SelectedIndex{0};

    engine::Event<int32_t> onEntryClicked;
    engine::Event<bool> onConfirmAnswer;

    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<ui::TMP_Text> messageText;
    // Shown with the list, hidden while the confirm dialog is open.
    engine::Ref<engine::GameObject> listHint;
    engine::Ref<ui::TMP_Text> descriptionText;
    // Hidden in a forced purchase.
    engine::Ref<engine::GameObject> forcedHideA;
    engine::Ref<engine::GameObject> forcedHideB;
    bool forcedPurchase = false;

    // Build the list once per opening; in a forced purchase the last row selling requiredId starts
    // selected (the first row when none does). Holds input lock 4 from here until the player
    // cancels out.
    void BuildFoodShop(std::span<const FoodShopData> stock, std::span<const FoodData> foods, int32_t money,
                       int32_t requiredId, bool forced);
    void BuildItemShop(std::span<const ItemShopData> stock, std::span<const ItemData> items, int32_t money,
                       int32_t requiredId, bool forced);

    // After a row was clicked: the confirm dialog when affordable, else the short-money message.
    void SetConfirmMode(bool affordable);
    void ShowDetail(const std::string& name, const std::string& effect, const std::string& description, int32_t price,
                    const engine::Ref<engine::Sprite>& icon);
    // Re-colours the rows for the money and refreshes the counter (after a purchase).
    void RefreshEntries(int32_t money);
    void SetEntriesEnabled(bool enabled);
    // Back to browsing on the selected row.
    void ReturnToList();
    void ClearBusyFlag() { forcedPurchase = false; }
    bool IsForcedPurchase() const { return forcedPurchase; }
    // SelectedIndex := the list cursor's current index.
    void SyncSelectedIndex();

    // Whether using the effects would change nothing: recovery (kinds 1 and 2) blocked for the
    // active body, recovery blocked for the soul (kind 3), and no meal rate above the current
    // modifier of its kind (4 to 14). A missing body or soul counts as not blocked.
    static bool AreEffectsSaturated(std::span<const ItemEffectData> effects);

    static void DescribeFields(engine::Fields<ShopItemList>& f) {
        f("entryPrefab", &ShopItemList::entryPrefab)("detailPanel", &ShopItemList::detailPanel)(
            "listContainer", &ShopItemList::listContainer)("currencyCounter", &ShopItemList::currencyCounter)(
            "rowBackgrounds", &ShopItemList::rowBackgrounds)("confirmDialog", &ShopItemList::confirmDialog)(
            "confirmYesButton", &ShopItemList::confirmYesButton)("confirmNoButton", &ShopItemList::confirmNoButton)(
            "headerText", &ShopItemList::headerText)("listCursor", &ShopItemList::listCursor)(
            "messagePanel", &ShopItemList::messagePanel)("messageText", &ShopItemList::messageText)(
            "listHint", &ShopItemList::listHint)("descriptionText", &ShopItemList::descriptionText)(
            "forcedHideA", &ShopItemList::forcedHideA)("forcedHideB", &ShopItemList::forcedHideB);
    }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // One stock row: its price and the id it sells, and whether that id has a master row.
    struct StockEntry {
        int32_t Price = 0;
        int32_t Id = 0;
        bool Known = false;
    };

    void Build(const std::vector<StockEntry>& stock, int32_t money, int32_t requiredId, bool forced,
               const std::function<std::string(int32_t)>& nameOf, const std::string& header);
    void Prepare(bool forced);
    void BindHandlers();
    void UnbindCancel();
    void RequestDetail(int32_t index);
    void OnConfirmAnswer(bool yes);
    void OnCancel();
    void LinkRows();
    engine::Ref<ShopEntryRow> RowAt(int32_t index) const;
};

}  // namespace orvane
