// The shop item list on a small shop window stepped by frame: rows linked without wrap-around and
// coloured by affordability (money equal to the price affords it), forced purchases with the
// required id found twice or not at all, the confirm dialog and its no answer, the short-money
// message and cancel closing it and then the shop, lock 4 kept while a script plays, the faults of
// an empty stock, no backgrounds and an unknown id, the cancel handler gone with the list, and the
// saturation test of item effects.
#include "ui/info/shop/ShopItemList.h"

#include "character/status/StatusSetup2.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/ActionCallbacks.h"
#include "ui/info/text/MenuTextKeys.h"

#include "src/masterdata/Catalogs.h"
#include "src/ui/menu/cursors/MenuCursorFixture.h"
#include "support/UiObjects.h"

#include "engine/core/Debug.h"
#include "engine/rendering/Texture.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shop_item_list_test {

using namespace menucursortest;
using orvane::AssetManager;
using orvane::FoodData;
using orvane::FoodShopData;
using orvane::InputHub;
using orvane::InputLock;
using orvane::ItemEffectData;
using orvane::MenuTextKeys;
using orvane::ShopEntryRow;
using orvane::ShopItemList;

// Rows of a table made from their object forms, sharing one buffer.
template <class Row>
std::vector<Row> MakeRows(const std::vector<typename Row::Table::NativeTableType>& natives) {
    // The rows read their data in place, so the serialized list must outlive this function. Each
    // row is built with the shared buffer pointer, which lets the rows be copied, returned and
    // stored without a separate owner.
    auto buffer = std::make_shared<const orvane::ByteBuffer>(mdtest::ListBytes<Row>(natives));
    const auto* list = flatbuffers::GetRoot<typename Row::ListTable>(buffer->data());
    std::vector<Row> rows;
    // A row is located by its byte offset from the start of the buffer, found here by subtracting
    // the two addresses. The offset holds only for this buffer, so a row must not be paired with
    // another one.
    for (const auto* row : *list->Data())
        rows.emplace_back(buffer, static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(row) - buffer->data()));
    return rows;
}

// Stock rows selling the ids at the prices.
std::vector<FoodShopData> Stock(const std::vector<std::pair<int32_t, int32_t>>& idAndPrice) {
    std::vector<orvane::masterdata::FoodShopDataT> natives;
    for (const auto& [id, price] : idAndPrice) {
        orvane::masterdata::FoodShopDataT row;
        // The id is taken before the row is pushed, so it counts from 1. Stock({{7, 10}, {77,
        // 20}}) gives a row with Id 1 and FoodId 7, then one with Id 2 and FoodId 77.
        row.Id = static_cast<int64_t>(natives.size()) + 1;
        row.FoodId = id;
        row.Price = price;
        natives.push_back(row);
    }
    return MakeRows<FoodShopData>(natives);
}

// The id is the one field filled in; the rest keep their defaults. The expected row names come
// from MenuTextKeys by id, so no name is needed here. A repeated id gives a repeated row.
std::vector<FoodData> Foods(const std::vector<int32_t>& ids) {
    std::vector<orvane::masterdata::FoodDataT> natives;
    for (int32_t id : ids) {
        orvane::masterdata::FoodDataT row;
        row.Id = id;
        natives.push_back(row);
    }
    return MakeRows<FoodData>(natives);
}

// Each call makes a distinct sprite, and the tests tell sprites apart by reference. What the
// texture shows plays no part.
Ref<engine::Sprite> NewSprite() {
    auto texture = engine::Object::New<engine::Texture2D>(8, 8);
    return engine::Sprite::Create(texture.get(), engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
}

// A test starts with a window that is wired but not built. That leaves it room to change a field,
// such as confirmDialog or rowBackgrounds, before it calls Build.
class ShopItemListTest : public MenuCursorTest {
protected:
    void SetUp() override {
        MenuCursorTest::SetUp();
        NewList();
    }
    // The window made before goes; a new one takes its place.
    void Renew() {
        // Destruction is immediate here because NewList follows in the same frame, and a test may
        // count cancel handlers straight after Renew. The scroll view, panels and labels are
        // objects of their own, not children of the window, so they are left behind.
        if (list) engine::Object::DestroyImmediate(list->gameObjectPtr());
        if (cursor) engine::Object::DestroyImmediate(cursor->gameObjectPtr());
        NewList();
    }
    // A shop window of its own, its list not yet built.
    void NewList() {
        auto scrollObject = testsupport::UiObject("Scroll");
        auto scroll = scrollObject->AddComponent<ui::ScrollRect>();
        auto content = testsupport::UiObject("Content");
        // The finished rows are expected under this content, so it must be handed to the scroll
        // rect before Build runs.
        content->transform()->SetParent(scrollObject->transformPtr(), false);
        scroll->set_content(Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(content->transformPtr())));
        content->AddComponent<ui::VerticalLayoutGroup>();

        auto window = GameObject::Create("Shop");
        list = window->AddComponent<ShopItemList>();
        list->listContainer = scroll;
        list->entryPrefab = MakeRowPrefab();
        list->rowBackgrounds = {backgroundA, backgroundB};
        list->headerText = testsupport::UiObject("Header")->AddComponent<ui::TextMeshProUGUI>();
        list->detailPanel = GameObject::Create("Detail")->AddComponent<orvane::ShopDetailPanel>();
        list->detailPanel->NameText = testsupport::UiObject("DetailName")->AddComponent<ui::TextMeshProUGUI>();
        list->detailPanel->EffectText = testsupport::UiObject("DetailEffect")->AddComponent<ui::TextMeshProUGUI>();
        list->detailPanel->PriceText = testsupport::UiObject("DetailPrice")->AddComponent<ui::TextMeshProUGUI>();
        list->detailPanel->IconImage = testsupport::UiObject("DetailIcon")->AddComponent<ui::Image>();
        list->confirmDialog = GameObject::Create("Dialog");
        // MakeConfirmButton parents the button to list->confirmDialog, so the dialog has to be
        // assigned first.
        list->confirmYesButton = MakeConfirmButton("Yes");
        list->confirmNoButton = MakeConfirmButton("No");
        list->confirmDialog->SetActive(false);
        list->messagePanel = GameObject::Create("Message");
        list->messagePanel->SetActive(false);
        list->messageText = testsupport::UiObject("MessageText")->AddComponent<ui::TextMeshProUGUI>();
        list->listHint = GameObject::Create("Hint");
        list->descriptionText = testsupport::UiObject("Description")->AddComponent<ui::TextMeshProUGUI>();
        list->forcedHideA = GameObject::Create("HideA");
        list->forcedHideB = GameObject::Create("HideB");
        cursor = MakeCursor<orvane::ScrollListCursor>();
        cursor->ScrollView = scroll;
        cursor->gameObject()->SetActive(true);
        // The cursor's object is active but the component is off. A later check that the cursor is
        // enabled therefore shows a change made by the list and not the starting state.
        cursor->set_enabled(false);
        list->listCursor = cursor;
        // Sounds are counted by name, so whatever was recorded during the setup is dropped before
        // the test starts.
        sound::SoundManager::ClearRecorded();
    }
    void TearDown() override {
        // The script player is reached through a shared instance. Resetting it here keeps a
        // playing flag from reaching the next test, even when a failed assertion ends this one
        // early.
        orvane::EventScriptPlayer::Instance()->SetPlaying(false);
        MenuCursorTest::TearDown();
    }

    // A row prefab: the row with its button and background image, and its three labels.
    Ref<ShopEntryRow> MakeRowPrefab() {
        // The asset is held in a member because it must outlive this method: the list makes its
        // rows from it during Build. Another call replaces it, so the previous window has to be
        // gone by then.
        prefab_ = GameObject::CreateAsset("Row");
        ui::EnsureRectTransform(prefab_.get());
        auto row = prefab_->AddComponent<ShopEntryRow>();
        row->Button = prefab_->AddComponent<ui::Button>();
        row->IconImage = prefab_->AddComponent<ui::Image>();
        // This is the sprite a forced purchase shows on the rows that are not the required one. It
        // differs from both backgrounds, so the tests can tell the three apart.
        row->DefaultIcon = alternative;
        for (const char* name : {"Price", "Second", "Name"}) {
            auto child = GameObject::CreateAsset(name, prefab_.get());
            ui::EnsureRectTransform(child.get());
            Ref<ui::TMP_Text> text = child->AddComponent<ui::TextMeshProUGUI>();
            // The child's name picks the field. Any name other than Price and Second ends up in
            // NameText, so a fourth label needs a branch of its own.
            if (std::string(name) == "Price") row->PriceText = text;
            else if (std::string(name) == "Second") row->SecondText = text;
            else row->NameText = text;
        }
        return row;
    }
    Ref<orvane::ShopConfirmButton> MakeConfirmButton(const std::string& name) {
        auto object = testsupport::UiObject(name);
        object->transform()->SetParent(list->confirmDialog->transformPtr(), false);
        auto button = object->AddComponent<orvane::ShopConfirmButton>();
        button->Button = object->AddComponent<ui::Button>();
        button->Label = testsupport::UiObject(name + "Label")->AddComponent<ui::TextMeshProUGUI>();
        return button;
    }

    void Build(const std::vector<std::pair<int32_t, int32_t>>& stock, int32_t money, int32_t requiredId = 0,
               bool forced = false) {
        // The tables are kept in members so that they stay alive after Build returns, while the
        // list is still being used. Every stocked id also gets a food row here, so an unknown id
        // cannot be tested through this helper.
        stock_ = Stock(stock);
        std::vector<int32_t> ids;
        for (const auto& entry : stock) ids.push_back(entry.first);
        foods_ = Foods(ids);
        list->BuildFoodShop(stock_, foods_, money, requiredId, forced);
        // One frame passes so that the cursor and the event system have settled before a test
        // looks at them.
        Player::Step();
    }
    // Press and release each get their own frame. Two calls in a row therefore count as two
    // separate presses, which the cancel test needs to close first the message and then the shop.
    void Cancel() {
        pad->buttonEast().Press();
        Player::Step();
        pad->buttonEast().Release();
        Player::Step();
    }
    // The click event is raised directly, without the pad or a frame step, so its effect can be
    // checked on the next line.
    void Click(int row) { list->entries[static_cast<size_t>(row)]->Button->onClick().Invoke(); }
    Ref<GameObject> RowObject(int row) const { return list->entries[static_cast<size_t>(row)]->gameObject(); }
    Ref<engine::Sprite> Background(int row) const { return list->entries[static_cast<size_t>(row)]->IconImage->sprite(); }
    // The slot is passed as a pointer to the getter. The sound's name is read from the asset
    // manager at run time, and the result is the number of plays since the last ClearRecorded.
    static int Sounds(AssetManager::SoundRef (AssetManager::*slot)() const) {
        return Plays(((*AssetManager::Instance()).*slot)()->GetName());
    }
    // A missing action counts as no handlers. Other code may listen to the same action, so the
    // tests compare against a count taken beforehand instead of a fixed number.
    static size_t CancelHandlers() {
        auto* action = orvane::UiAction(&orvane::UIActions::Action03);
        return action ? action->performed.size() : 0;
    }

    Ref<engine::Sprite> backgroundA = NewSprite();
    Ref<engine::Sprite> backgroundB = NewSprite();
    Ref<engine::Sprite> alternative = NewSprite();
    Ref<ShopItemList> list;
    Ref<orvane::ScrollListCursor> cursor;

private:
    std::shared_ptr<GameObject> prefab_;
    std::vector<FoodShopData> stock_;
    std::vector<FoodData> foods_;
};

TEST_F(ShopItemListTest, ThreeRowsAreLinkedWithoutWrapAroundAndColouredByWhatTheMoneyAffords) {
    // With 200 to spend, the prices 100 and 200 are within reach and 300 is not. The ids are
    // consecutive so that the loop below can derive the expected name from 7 + i.
    Build({{7, 100}, {8, 200}, {9, 300}}, 200);
    ASSERT_EQ(list->entries.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->entries[static_cast<size_t>(i)]->NameText->text(), MenuTextKeys::GetFoodName(7 + i));
        EXPECT_EQ(RowObject(i)->transform()->parent().get(), list->listContainer->content().get());
    }
    EXPECT_EQ(list->entries[0]->PriceText->color(), ShopEntryRow::DarkGrey);
    EXPECT_EQ(list->entries[1]->PriceText->color(), ShopEntryRow::DarkGrey) << "money equal to the price affords it";
    EXPECT_EQ(list->entries[2]->PriceText->color(), ShopEntryRow::Crimson);
    // The two backgrounds alternate by row index: row 0 takes the first, row 1 the second, and row
    // 2 starts over with the first.
    EXPECT_EQ(Background(0), backgroundA);
    EXPECT_EQ(Background(1), backgroundB);
    EXPECT_EQ(Background(2), backgroundA);

    const ui::Navigation first = list->entries[0]->Button->navigation();
    const ui::Navigation last = list->entries[2]->Button->navigation();
    EXPECT_EQ(first.mode, ui::Navigation::Mode::Explicit);
    // The empty link is what stops the selection at the edge. With wrap-around, up from row 0
    // would lead to row 2, and down from row 2 to row 0.
    EXPECT_FALSE(first.selectOnUp);
    EXPECT_EQ(first.selectOnDown.get(), list->entries[1]->Button.get());
    EXPECT_EQ(last.selectOnUp.get(), list->entries[1]->Button.get());
    EXPECT_FALSE(last.selectOnDown);

    EXPECT_EQ(list->headerText->text(), MenuTextKeys::GetFoodShopTitle());
    EXPECT_TRUE(cursor->enabled());
    EXPECT_EQ(cursor->Current(), RowObject(0));
    EXPECT_EQ(events->currentSelectedGameObject(), RowObject(0));
    EXPECT_EQ(list->SelectedIndex.Value(), 0);
    EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
    EXPECT_TRUE(list->confirmNoButton->gameObject()->activeSelf());
    EXPECT_TRUE(list->forcedHideA->activeSelf());
    EXPECT_TRUE(list->forcedHideB->activeSelf());

    // The index follows the cursor in the frame it moves.
    events->SetSelectedGameObject(RowObject(2));
    Player::Step();
    EXPECT_EQ(cursor->Current(), RowObject(2));
    EXPECT_EQ(list->SelectedIndex.Value(), 2);

    // After a purchase the rows take the new money.
    list->RefreshEntries(50);
    // 50 is below the price of 100, so a row that was DarkGrey with 200 turns Crimson. The rows
    // are recoloured in place, without another Build.
    EXPECT_EQ(list->entries[0]->PriceText->color(), ShopEntryRow::Crimson);
}

TEST_F(ShopItemListTest, AForcedPurchaseStartsOnTheLastRowSellingTheRequiredId) {
    struct Case {
        int32_t requiredId;
        int start;
    };
    // Id 5 is sold by rows 2 and 5, and the later one wins. Id 42 is sold by none, so the cursor
    // falls back to row 0 while the purchase stays forced.
    for (const Case& c : {Case{5, 5}, Case{42, 0}}) {
        SCOPED_TRACE(c.requiredId);
        Renew();
        Build({{1, 10}, {2, 10}, {5, 10}, {3, 10}, {4, 10}, {5, 10}}, 100, c.requiredId, true);
        ASSERT_EQ(list->entries.size(), 6u);
        EXPECT_EQ(cursor->Current(), RowObject(c.start));
        EXPECT_EQ(list->SelectedIndex.Value(), c.start);
        for (int i = 0; i < 6; ++i) {
            // Row 2 also sells id 5 but is not marked, since only the last match counts. For id 42
            // the condition is never true, so all six rows are expected to show the alternative
            // sprite.
            const bool required = c.requiredId == 5 && i == 5;
            EXPECT_EQ(Background(i), required ? backgroundB : alternative) << "row " << i;
        }
        EXPECT_TRUE(list->IsForcedPurchase());
        EXPECT_FALSE(list->confirmNoButton->gameObject()->activeSelf());
        EXPECT_FALSE(list->forcedHideA->activeSelf());
        EXPECT_FALSE(list->forcedHideB->activeSelf());

        Cancel();
        EXPECT_FALSE(list->CloseRequested.Value()) << "cancel is ignored";
        EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
        // This call ends the forced state, as the next check shows. Until then, cancel can neither
        // close the shop nor release its lock.
        list->ClearBusyFlag();
        EXPECT_FALSE(list->IsForcedPurchase());
    }
}

TEST_F(ShopItemListTest, TheConfirmDialogSuspendsTheCursorAndNoReturnsToTheSelectedRow) {
    Build({{7, 100}, {8, 100}, {9, 100}}, 500);
    // Row 1 is chosen on purpose. Had the test stayed on row 0, returning to the selected row
    // would look the same as a reset to the first one.
    events->SetSelectedGameObject(RowObject(1));
    Player::Step();
    ASSERT_EQ(list->SelectedIndex.Value(), 1);
    list->ShowDetail("Bread", "Heals", "Fresh from the oven", 100, backgroundB);
    EXPECT_EQ(list->detailPanel->PriceText->text(), "100");
    EXPECT_EQ(list->detailPanel->IconImage->sprite(), backgroundB);
    // The description goes to a label of the list itself, outside the detail panel that takes the
    // price and the icon.
    EXPECT_EQ(list->descriptionText->text(), "Fresh from the oven");

    Click(1);
    EXPECT_TRUE(list->DetailRequested.Value());
    // A click only raises DetailRequested; the caller then decides what opens. Here the test plays
    // the caller: true opens the confirm dialog, while false, as in the cancel test, shows the
    // short-money message.
    list->SetConfirmMode(true);
    EXPECT_TRUE(list->confirmDialog->activeSelf());
    EXPECT_FALSE(cursor->enabled());
    EXPECT_TRUE(cursor->Locked());
    // Disabling the cursor alone would not rule out a direct call. The lock makes an explicit
    // Reselect fail as well, so the selection stays on the yes button.
    EXPECT_FALSE(cursor->Reselect());
    EXPECT_FALSE(cursorObject->activeSelf());
    EXPECT_FALSE(list->listHint->activeSelf());
    EXPECT_EQ(events->currentSelectedGameObject(), list->confirmYesButton->gameObject());
    for (const auto& row : list->entries) EXPECT_FALSE(row->Interactable());

    Cancel();
    EXPECT_FALSE(list->CloseRequested.Value()) << "cancel is ignored while the dialog is open";
    EXPECT_TRUE(list->confirmDialog->activeSelf());

    // From here on the record holds only the answers, so one play of slot 05 belongs to no and one
    // play of slot 11 to yes.
    sound::SoundManager::ClearRecorded();
    EXPECT_EQ(list->confirmNoButton->Label->text(), ShopItemList::ConfirmNoLabel);
    list->confirmNoButton->Button->onClick().Invoke();
    EXPECT_FALSE(list->DetailRequested.Value());
    EXPECT_FALSE(list->ConfirmResult.Value());
    EXPECT_FALSE(list->confirmDialog->activeSelf());
    EXPECT_TRUE(list->detailPanel->gameObject()->activeSelf());
    EXPECT_TRUE(list->listHint->activeSelf());
    EXPECT_TRUE(cursor->enabled());
    EXPECT_FALSE(cursor->Locked());
    EXPECT_TRUE(cursor->Reselect());
    EXPECT_EQ(cursor->Current(), RowObject(1));
    for (const auto& row : list->entries) EXPECT_TRUE(row->Interactable());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot05), 1);
    // The rows are enabled again after the return, so the event system follows the cursor a frame later.
    Player::Step();
    EXPECT_EQ(events->currentSelectedGameObject(), RowObject(1));
    EXPECT_EQ(list->SelectedIndex.Value(), 1);

    // Yes: the answer goes out with the purchase sound, and the detail panel closes.
    Click(1);
    list->SetConfirmMode(true);
    list->confirmYesButton->Button->onClick().Invoke();
    EXPECT_TRUE(list->ConfirmResult.Value());
    EXPECT_FALSE(list->detailPanel->gameObject()->activeSelf());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot11), 1);
}

TEST_F(ShopItemListTest, CancelClosesTheMessageThenTheShopAndLeavesLockFourToAPlayingScript) {
    for (const bool scriptPlays : {false, true}) {
        SCOPED_TRACE(scriptPlays ? "a script plays" : "no script");
        Renew();
        // The count is taken after Renew and before Build, so it excludes the handler that Build
        // adds. Once the shop has closed, the count must be back at this value.
        const size_t before = CancelHandlers();
        Build({{7, 900}}, 100);
        Click(0);
        // The price of 900 is beyond the 100 available, so the caller answers the request with
        // false. That also takes DetailRequested back, leaving the row ready to be clicked again.
        list->SetConfirmMode(false);
        EXPECT_TRUE(list->messagePanel->activeSelf());
        EXPECT_FALSE(list->DetailRequested.Value());
        EXPECT_EQ(list->messageText->text(), MenuTextKeys::GetNotEnoughMoneyText());
        // The rows are switched off by hand so that finding row 0 interactable after the first
        // cancel proves that closing the message enables them.
        list->SetEntriesEnabled(false);

        orvane::EventScriptPlayer::Instance()->SetPlaying(scriptPlays);
        Cancel();
        EXPECT_FALSE(list->messagePanel->activeSelf());
        EXPECT_TRUE(list->entries[0]->Interactable());
        EXPECT_FALSE(list->CloseRequested.Value());

        Cancel();
        EXPECT_TRUE(list->CloseRequested.Value());
        // The expected lock state equals the loop value: released when no script plays, still held
        // when one does.
        EXPECT_EQ(InputHub::HasLock(InputLock::Ui), scriptPlays);
        EXPECT_EQ(CancelHandlers(), before) << "the handler is off once the shop closes";
        orvane::EventScriptPlayer::Instance()->SetPlaying(false);
    }
}

TEST_F(ShopItemListTest, WithoutAConfirmDialogCancelDoesNothing) {
    // Clearing the reference stands for a window without a dialog. Cancel then leaves the shop
    // open even though no message is showing and the purchase is not forced.
    list->confirmDialog = {};
    Build({{7, 10}}, 100);
    Cancel();
    EXPECT_FALSE(list->CloseRequested.Value());
}

TEST_F(ShopItemListTest, EmptyStockNoBackgroundsAndUnknownIdsBuildWithoutFault) {
    Build({}, 100);
    EXPECT_TRUE(list->entries.empty());
    EXPECT_FALSE(cursor->Current());
    // The index reads 0 although there is no row 0, so a reader of SelectedIndex must check that
    // entries is not empty before using it.
    EXPECT_EQ(list->SelectedIndex.Value(), 0);
    list->ReturnToList();
    EXPECT_FALSE(cursor->Current());

    Renew();
    // An empty background list has no sprite to alternate with, and a remainder by its size would
    // divide by zero. The row is expected to be built all the same, with no sprite.
    list->rowBackgrounds.clear();
    engine::Debug::ClearCaptured();
    // BuildFoodShop is called directly because the Build helper would add a food row for 77 too.
    // Both tables are locals that live to the end of the test, longer than the list is used.
    const auto stock = Stock({{7, 10}, {77, 20}});
    const auto foods = Foods({7});
    list->BuildFoodShop(stock, foods, 100, 0, false);
    Player::Step();
    ASSERT_EQ(list->entries.size(), 2u) << "a row per stock entry keeps the indices of the stock";
    EXPECT_FALSE(Background(0));
    EXPECT_EQ(list->entries[1]->NameText->text(), MenuTextKeys::GetFoodName(77));
    EXPECT_EQ(Logged(engine::LogType::Warning, "sells id 77"), 1u);
}

TEST_F(ShopItemListTest, TheCancelHandlerGoesWithTheList) {
    const size_t before = CancelHandlers();
    // The purchase is forced, so cancel could not have closed the shop and removed the handler. It
    // is still registered when the window is destroyed, which is the case under test.
    Build({{7, 10}}, 100, 7, true);
    EXPECT_EQ(CancelHandlers(), before + 1);
    engine::Object::Destroy(list->gameObjectPtr());
    // Destroy is deferred, so a frame has to pass before the handler count can drop.
    Player::Step();
    EXPECT_EQ(CancelHandlers(), before);
    Cancel();  // nothing left to call
}

// The saturation test: the recovery-blocked flag of the active body (kinds 1 and 2) and of the soul
// (kind 3), the meal modifiers against each rate (kinds 4 to 14), other kinds ignored.
class ShopEffectsSaturatedTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto body = GameObject::Create("Body")->AddComponent<orvane::CharacterComponent>();
        // The component shares the stat with the fixture, so a later bodyLife->SetValue changes
        // what the tested function reads.
        body->Status = bodyLife;
        orvane::CharacterStatusRegistry::Instance()->ActiveBodyComponent = body;
        // Kind 4 now carries a rate of 0.5. An effect of 40 percent is already covered by it,
        // while one of 60 would still improve on it.
        orvane::CharacterStatusRegistry::Instance()->MealModifier(4).Rate = 0.5f;
        auto soulObject = GameObject::Create("Soul");
        soulObject->SetActive(false);
        auto soul = soulObject->AddComponent<orvane::StatusSetup2>();
        soul->Status = soulLife;
        orvane::GlobalGameState::SetStatusSetup(soul);
    }
    void TearDown() override {
        // The registry and the global state are shared between tests. What SetUp placed there is
        // taken out again, so that no later test meets this body, this soul or the rate.
        orvane::GlobalGameState::SetStatusSetup({});
        orvane::CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
        orvane::CharacterStatusRegistry::Instance()->MealModifier(4).Rate = 0.0f;
    }
    static std::vector<ItemEffectData> Effects(const std::vector<std::pair<int32_t, int32_t>>& kindAndAmount) {
        std::vector<orvane::masterdata::ItemEffectDataT> natives;
        for (const auto& [kind, amount] : kindAndAmount) {
            orvane::masterdata::ItemEffectDataT row;
            row.Id = static_cast<int32_t>(natives.size()) + 1;
            // The number is cast, so a case can also hold a kind the function ignores, such as 15.
            row.Kind = static_cast<orvane::masterdata::ItemEffectKind>(kind);
            row.Amount = amount;
            natives.push_back(row);
        }
        return MakeRows<ItemEffectData>(natives);
    }

    // At 0 the value is depleted: its recovery is blocked.
    std::shared_ptr<orvane::LifeStat> bodyLife = std::make_shared<orvane::LifeStat>(0, 100, 0);
    std::shared_ptr<orvane::LifeStat> soulLife = std::make_shared<orvane::LifeStat>(0, 100, 0);
};

TEST_F(ShopEffectsSaturatedTest, OverKindsOneThreeFourAndFifteen) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> effects;
        bool bodyBlocked, soulBlocked, saturated;
    };
    // The result is true when no effect in the list would still do something, so an empty list
    // counts as saturated. One useful effect is enough to turn it false: the last two cases differ
    // only in 40 against 60 for kind 4.
    const std::vector<Case> cases = {
        {{}, false, false, true},
        {{{1, 0}}, true, false, true},
        {{{1, 0}}, false, true, false},
        {{{3, 0}}, false, true, true},
        {{{3, 0}}, true, false, false},
        {{{4, 40}}, false, false, true},
        {{{4, 60}}, false, false, false},
        {{{15, 100}}, false, false, true},
        {{{1, 0}, {3, 0}, {4, 40}, {15, 100}}, true, true, true},
        {{{1, 0}, {3, 0}, {4, 60}, {15, 100}}, true, true, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Both stats are set for every case because they keep their values from the one before.
        // Zero blocks the recovery and 100 allows it.
        bodyLife->SetValue(c.bodyBlocked ? 0 : 100);
        soulLife->SetValue(c.soulBlocked ? 0 : 100);
        EXPECT_EQ(ShopItemList::AreEffectsSaturated(Effects(c.effects)), c.saturated) << "case " << i;
    }

    // Without an active body its recovery is not blocked.
    orvane::CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    // The last case left the body's stat at 0, which would block kind 2 if the body were still
    // active. The false result therefore comes from the missing body alone.
    EXPECT_FALSE(ShopItemList::AreEffectsSaturated(Effects({{2, 0}})));
}

}  // namespace shop_item_list_test
