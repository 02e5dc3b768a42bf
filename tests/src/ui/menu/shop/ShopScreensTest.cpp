// Shop visits on a small master-data fixture, a buyer with an animator and voice lines, and a bare
// list view stepped by frame: affordability and the buy request reset, purchases paying, using and
// eating, the eaten-food record, the consume wait with and without an animation, close-after-
// purchase visits, row order, effect lines, the eating sound's missing reference, the runner events
// and a visit that cannot open.
#include "ui/menu/shop/ShopScreen.h"

#include "src/character/ai/AiFixture.h"
#include "src/masterdata/Catalogs.h"
#include "src/masterdata/tables10/Fixture.h"
#include "src/presentation/AudioFixture.h"

#include "character/animation/CharacterAnimation.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/FoodEffectRegistry.h"
#include "gameplay/ItemService.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/tables/ItemShopData.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/localization/StringTableCache.h"
#include "save/AchievementTrackerA.h"
#include "save/PlayRecords.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/shop/ShopItemList.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/shop/ShopController.h"
#include "ui/menu/shop/ShopModel.h"

#include "addressables/Addressables.h"
#include "engine/animation/Animator.h"
#include "engine/audio/MediaAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/ScriptableObject.h"
#include "localization/LocalizationSettings.h"
#include "sound/SoundEvent.h"
#include "sound/SoundManager.h"
#include "support/UiObjects.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace shop_screens_test {

using namespace aitest;

// Runs shop visits by writing to the list view's observable values as a player would, then reads
// the wallet, play records, recorded sounds, character commands and model state. Most tests put a
// ShopController and ShopModel on a bare view; the last three go through ShopScreen, two of them
// with the real window. SetUp builds the tables, global state, buyer and sound before Open starts
// a visit, and TearDown ends the visit before it takes that state away. Runner events, consume
// waits and delayed sounds need Player::Step to move on.
constexpr int64_t BuyerBody = 41;

// A list view without rows: the tests move its selection and answer for the player.
struct BareView {
    Ref<ShopItemList> list;
    BareView() {
        list = GameObject::Create("ShopWindow")->AddComponent<ShopItemList>();
        // The dialog and the message panel start hidden, so finding one active later shows how the
        // controller answered a buy request.
        list->confirmDialog = GameObject::Create("Dialog");
        list->confirmDialog->SetActive(false);
        list->messagePanel = GameObject::Create("Message");
        list->messagePanel->SetActive(false);
    }
};

class ShopScreensTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        const auto dir = mdtest::DataFolder();
        // Shop 7 lists item 32 under the smaller key: the goods id orders the rows.
        std::vector<masterdata::ItemShopDataT> itemStock(4);
        // With the order by goods id, row 0 is item 31 at 50, row 1 is item 32 at 100 and row 2 is
        // item 33 at 20. The tests pass these row numbers to Buy, not the keys.
        itemStock[0].Id = 1, itemStock[0].ShopId = 7, itemStock[0].Price = 100, itemStock[0].ItemId = 32;
        itemStock[1].Id = 2, itemStock[1].ShopId = 7, itemStock[1].Price = 50, itemStock[1].ItemId = 31;
        itemStock[2].Id = 3, itemStock[2].ShopId = 7, itemStock[2].Price = 20, itemStock[2].ItemId = 33;
        // Item 31 again, but in shop 8 and at another price; it must not turn up among the rows of
        // shop 7.
        itemStock[3].Id = 4, itemStock[3].ShopId = 8, itemStock[3].Price = 10, itemStock[3].ItemId = 31;
        // 31 plays clip 2; 32 has none; 33 names a clip the table does not have.
        std::vector<masterdata::ItemDataT> items(3);
        // All three items share effect group 500, so the items differ in their animation number
        // and in what follows from it.
        items[0].Id = 31, items[0].EffectId = 500, items[0].ShopAnimation = 2, items[0].CollectionId = 900;
        items[1].Id = 32, items[1].EffectId = 500, items[1].ShopAnimation = 0;
        items[2].Id = 33, items[2].EffectId = 500, items[2].ShopAnimation = 9;
        std::vector<masterdata::FoodShopDataT> foodStock(3);
        // Sorted by food id these are row 0 at 30, row 1 at 40 and row 2 at 5. The balances in the
        // food tests are chosen against these prices.
        foodStock[0].Id = 1, foodStock[0].ShopId = 3, foodStock[0].Price = 30, foodStock[0].FoodId = 21;
        foodStock[1].Id = 2, foodStock[1].ShopId = 3, foodStock[1].Price = 40, foodStock[1].FoodId = 22;
        foodStock[2].Id = 3, foodStock[2].ShopId = 3, foodStock[2].Price = 5, foodStock[2].FoodId = 23;
        std::vector<masterdata::FoodDataT> foods(3);
        foods[0].Id = 21, foods[0].EffectGroupId = 600, foods[0].Kind = masterdata::FoodKind::Grilled;
        foods[1].Id = 22, foods[1].EffectGroupId = 600, foods[1].Kind = masterdata::FoodKind::Plain;
        // A category outside the enum, for the case where neither an animation nor a sound can be
        // found.
        foods[2].Id = 23, foods[2].EffectGroupId = 600, foods[2].Kind = static_cast<masterdata::FoodKind>(9);
        std::vector<masterdata::ItemEffectDataT> effects(4);
        // Group 600 mixes a money row with two rows of one kind, 150 above and 80 below 100,
        // because the effect text and the notices treat the two sides differently.
        effects[0].Id = 1, effects[0].GroupId = 600, effects[0].Kind = ItemEffectKind::MealMoney, effects[0].Amount = 250;
        effects[1].Id = 2, effects[1].GroupId = 600, effects[1].Kind = ItemEffectKind::MealParameter8, effects[1].Amount = 150;
        effects[2].Id = 3, effects[2].GroupId = 600, effects[2].Kind = ItemEffectKind::MealParameter8, effects[2].Amount = 80;
        effects[3].Id = 4, effects[3].GroupId = 500, effects[3].Kind = ItemEffectKind::MealParameter8, effects[3].Amount = 30;
        masterdata::BodyDataT body;
        // The sound set name begins the names of the buyer's voice events; the events made below
        // and VoiceCount must use the same word.
        body.Id = BuyerBody, body.SoundSetName = "wolf";
        host = t10::Host({t10::Table<ItemShopData>(dir, itemStock), t10::Table<ItemData>(dir, items),
                          t10::Table<FoodShopData>(dir, foodStock), t10::Table<FoodData>(dir, foods),
                          t10::Table<ItemEffectData>(dir, effects), t10::Table<BodyData>(dir, {body})});
        ASSERT_TRUE(host);
        engine::MediaAssets::RegisterKinds();  // the window's digit sprites, as the boot registers them
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        localization::LocalizationSettings::SetContentFolder(std::string(ORVANE_TEST_CONTENT) + "/localization");
        // Initialization is asynchronous; waiting here lets the tests read texts without stepping
        // frames first.
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        // Drops string tables that were cached before the content folder was set.
        StringTableCache::ReleaseAll();

        // The visit reaches the tables and the HUD through the global state, so both are
        // registered there before any Open.
        tables = GameObject::Create("Tables")->AddComponent<BattleTableLookup>();
        tables->EffectTables = tables->gameObject()->AddComponent<ItemEffectTableCache>();
        GlobalGameState::SetBattleTables(tables);
        hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
        GlobalGameState::SetHud(hud);

        buyer = std::make_unique<Npc>("Buyer", Vector3(0, 0, 0), BuyerBody, false);
        controller = addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character")
                         .WaitForCompletion();
        const auto model = GameObject::Create("BuyerModel");
        // The animator sits on a child model, as the character's animation component is given it
        // by reference and does not share its object.
        model->transform()->SetParent(buyer->object->transform().get(), false);
        auto animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        animation = buyer->object->AddComponent<CharacterAnimation>();
        animation->TargetAnimator = animator;
        // The 5 here is the id that the next line selects; the two must agree for the override
        // controller to be found.
        animation->OverrideEntries = {{controller, {}, 5}};
        animation->SelectOverrideController(5, false, 0, false);
        // A zero-length update lets the animator take up its controller without moving any state
        // forward.
        animator->Update(0.0f);
        buyer->unit->Animation = animation;

        GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        auto view = buyer->object->AddComponent<ActorView>();
        // The voices go straight into the sound cache under the name that is built from the sound
        // set, the category and the key, so no audio content has to be loaded.
        for (std::string_view key : {AssetKeys::ShopPurchaseVoiceKey, AssetKeys::ShopConsumedVoiceKey}) {
            auto voice = ScriptableObject::CreateInstance<sound::SoundEvent>();
            voice->set_name(AssetKeys::Join3WithSuffix("wolf", AssetKeys::Category1, key));
            view->Sound.Cache.push_back(voice);
        }
        // Set-up may itself play sounds or log, so both records are emptied last and the tests
        // count from zero.
        sound::SoundManager::ClearRecorded();
        Debug::ClearCaptured();
    }
    void TearDown() override {
        // The controller goes first, while the HUD and the tables it may use are still registered;
        // the base fixture is taken down last.
        shop.reset();
        GlobalGameState::SetHud({});
        GlobalGameState::SetBattleTables({});
        // The wallet is reached through global state, so money left in it could carry over into
        // the next test.
        GlobalGameState::Items()->Wallet().Clear();
        AiTest::TearDown();
    }

    // A visit of the kind on the bare view; closes counts the close callback's calls.
    void Open(ShopKind kind, int32_t shopId, int32_t balance, bool closeAfterPurchase = false, int32_t preselected = 0) {
        // Clearing first makes the balance exactly the given amount, whatever an earlier visit in
        // the same test left behind.
        GlobalGameState::Items()->Wallet().Clear();
        GlobalGameState::Items()->Wallet().Add(balance);
        // Each visit gets a new controller and model, but the view is shared; a test that opens
        // several visits must cut the old subscriptions itself.
        shop = std::make_shared<ShopController>(view.list, std::make_shared<ShopModel>());
        shop->Setup(kind, shopId, GlobalGameState::Items()->Wallet(), buyer->character, BuyerBody, closeAfterPurchase,
                    preselected, [this] { ++closes; });
    }
    // The player picks the row and answers yes.
    void Buy(int32_t index) {
        view.list->SelectedIndex.SetValue(index);
        // A request left on true by an earlier purchase would be no change when set again, so it
        // goes through false first.
        view.list->DetailRequested.SetValue(false);
        view.list->DetailRequested.SetValue(true);
        // The dialog opens only for goods the balance covers. A refused purchase therefore ends
        // here, and no confirmation is sent.
        if (view.list->confirmDialog->activeSelf()) view.list->ConfirmResult.SetValue(true);
    }
    // Gives 0 both when there is no list yet and when the item has no entry. The counts can be
    // there before a test starts, so callers compare against a value read earlier.
    static int32_t UsesOf(int32_t itemId) {
        const auto& list = CurrentPlayRecords().Record()->ItemCounts;
        if (!list) return 0;
        for (const auto& pair : *list)
            if (pair.ItemId == itemId) return pair.Count;
        return 0;
    }
    int32_t Balance() const { return GlobalGameState::Items()->Wallet().Balance(); }
    // A closed visit has no model any more and counts as not consuming.
    bool Consuming() const { return shop->Model && shop->Model->IsConsuming(); }
    // Counts all matching calls since the record was last cleared, so repeated purchases add up.
    size_t VoiceCount(std::string_view key) const {
        const std::string name = AssetKeys::Join3WithSuffix("wolf", AssetKeys::Category1, key);
        return static_cast<size_t>(std::count_if(sound::SoundManager::Recorded().begin(), sound::SoundManager::Recorded().end(),
                                                 [&](const sound::SoundCall& call) { return call.eventName == name; }));
    }
    // Looks through all commands the buyer still holds, not just the latest; clear the buyer to
    // ask about one purchase alone.
    bool Received(int32_t command) const {
        const auto& commands = buyer->character->commands;
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
    // Plays the consume state the override clip sits in, as the character's command 5 would.
    void EnterConsumeState() const {
        // The toggle tells which of the two slot states holds the current clip. A blend time of
        // zero enters that state at once, so the frames counted afterwards belong to the state
        // itself.
        animation->CrossFade(animation->SlotToggle() ? CharacterAnimation::AlternateSlotStateA
                                                     : CharacterAnimation::AlternateSlotStateB,
                             0.0f);
    }

    Ref<MasterDataHost> host;
    Ref<BattleTableLookup> tables;
    Ref<HudRoot> hud;
    std::unique_ptr<Npc> buyer;
    Ref<RuntimeAnimatorController> controller;
    Ref<CharacterAnimation> animation;
    // Created together with the fixture object, which is before SetUp runs, so its constructor
    // can't rely on anything made there.
    BareView view;
    std::shared_ptr<ShopController> shop;
    // Raised through the close callback that Open passes; it is not reset by a second Open.
    int closes = 0;
};

TEST_F(ShopScreensTest, TheRowsOfAShopAreOrderedByGoodsIdWithTheirGoodsRows) {
    // A balance of 0 is enough, as listing the rows does not depend on money.
    Open(ShopKind::Item, 7, 0);
    const ShopModel& model = *shop->Model;
    ASSERT_EQ(model.ItemShopRows.size(), 3u);
    EXPECT_EQ(model.ItemShopRows[0]->ItemId(), 31);
    EXPECT_EQ(model.ItemShopRows[1]->ItemId(), 32);
    EXPECT_EQ(model.ItemShopRows[2]->ItemId(), 33);
    // The goods rows run parallel to the shop rows: the same index must give the same item in both
    // lists.
    ASSERT_EQ(model.ItemRows.size(), 3u);
    EXPECT_EQ(model.ItemRows[0]->Id(), 31);
    EXPECT_EQ(model.ItemRows[1]->Id(), 32);
    EXPECT_TRUE(model.FoodShopRows.empty());
    EXPECT_TRUE(model.Body) << "the body row of the id";
    // An index outside the list gives an empty row instead of reading past the end.
    EXPECT_FALSE(model.GetItemShopRow(3)) << "no row past the end";
    EXPECT_FALSE(model.GetItemShopRow(-1));
}

TEST_F(ShopScreensTest, EffectLinesScaleFoodValuesAndIgnoreATextThatIsNoNumber) {
    // The stored 250 becomes x2.5, 150 becomes its excess +50%, and 80, not being above 100, is
    // written whole as +80%.
    EXPECT_EQ(ShopModel::BuildFoodEffectText("600"), "Money x2.5\nAttack +50%\nAttack +80%\n");
    EXPECT_EQ(ShopModel::BuildItemEffectText("500"), "Attack +30\n") << "item values as stored";
    // No rows, a negative id and text that can't be read as a number all end in an empty string,
    // not in an error.
    EXPECT_EQ(ShopModel::BuildItemEffectText("-1"), "");
    EXPECT_EQ(ShopModel::BuildFoodEffectText("soup"), "");
    EXPECT_EQ(ShopModel::BuildItemEffectText("999"), "") << "a group without rows";
}

TEST_F(ShopScreensTest, ABalanceEqualToThePriceAffordsItAndOneBelowIsRefusedWithTheRequestReset) {
    struct Case {
        int32_t balance;
        bool affordable;
    };
    // Row 0 is food 21 at a price of 30, so the cases sit exactly on the price and one below it.
    for (const Case& c : {Case{30, true}, Case{29, false}}) {
        SCOPED_TRACE(c.balance);
        // Panels opened by the previous case would otherwise pass for an answer to this one.
        view.list->confirmDialog->SetActive(false);
        view.list->messagePanel->SetActive(false);
        Open(ShopKind::Food, 3, c.balance);
        view.list->SelectedIndex.SetValue(0);
        view.list->DetailRequested.SetValue(true);
        EXPECT_EQ(view.list->confirmDialog->activeSelf(), c.affordable);
        EXPECT_EQ(view.list->messagePanel->activeSelf(), !c.affordable);
        EXPECT_EQ(view.list->DetailRequested.Value(), c.affordable) << "a refused request is reset";
        EXPECT_EQ(Balance(), c.balance) << "nothing paid before the confirmation";
        // The view outlives this controller. Its subscriptions end before the request is reset, so
        // the reset and the next case don't reach it as well.
        shop->DisposeSubscriptions();
        view.list->DetailRequested.SetValue(false);
    }
}

TEST_F(ShopScreensTest, TheFoodRunnerGetsABuyRequestThenAConfirmation) {
    Open(ShopKind::Food, 3, 500);
    ASSERT_TRUE(shop->FoodRunner);
    EXPECT_FALSE(shop->ItemRunner);
    // The runner reaches its resting state only when it is ticked, so a frame has to pass before
    // the first check, and again after each event.
    Player::Step();
    using Ticked = TickedStateRunner;
    EXPECT_TRUE(shop->FoodRunner->GetMachine()->IsCurrentState<RunnerStateB<Ticked>>());
    view.list->SelectedIndex.SetValue(1);
    view.list->DetailRequested.SetValue(true);
    Player::Step();
    EXPECT_TRUE(shop->FoodRunner->GetMachine()->IsCurrentState<RunnerStateA<Ticked>>()) << "event 2 at the buy request";
    // Written directly to the view, which stands for the dialog's yes. With 500 in the wallet the
    // price of 40 is no obstacle.
    view.list->ConfirmResult.SetValue(true);
    Player::Step();
    EXPECT_TRUE(shop->FoodRunner->GetMachine()->IsCurrentState<RunnerStateB<Ticked>>()) << "event 1 at the confirmation";
    EXPECT_FALSE(view.list->ConfirmResult.Value()) << "put back after the purchase";
}

TEST_F(ShopScreensTest, AnItemPurchasePaysUsesTheItemAndWaitsForTheConsumeStateToEnd) {
    // Row 0 costs 50, so 120 leaves the 70 checked below.
    Open(ShopKind::Item, 7, 120);
    ASSERT_TRUE(shop->ItemRunner);
    // Earlier uses may already be on record, so only the increase by one is checked.
    const int32_t usesBefore = UsesOf(31);
    Buy(0);
    EXPECT_EQ(Balance(), 70);
    EXPECT_EQ(UsesOf(31), usesBefore + 1) << "the item is used";
    EXPECT_EQ(VoiceCount(AssetKeys::ShopPurchaseVoiceKey), 1u);
    EXPECT_TRUE(Received(5)) << "the consume animation plays";
    // Asserted, because the rest of the test is meaningless if no wait has begun.
    ASSERT_TRUE(Consuming());

    // The ordinary states run past their end: the wait goes on.
    Player::Step(90);
    EXPECT_TRUE(Consuming());
    EXPECT_FALSE(Received(0));

    // Only the end of the consume state may finish the wait, and in this test nothing else puts
    // the animator into it.
    EnterConsumeState();
    int frames = 0;
    // The limit of 200 frames turns a wait that never ends into a failed check instead of a
    // hanging test.
    while (Consuming() && frames < 200) {
        Player::Step();
        ++frames;
    }
    EXPECT_FALSE(Consuming());
    // More than one frame shows that the wait followed the state's playback and did not end on the
    // first tick.
    EXPECT_GT(frames, 1) << "ends when the consume state has played";
    // Command 0 was absent during the wait, so it must have been sent when the consume ended.
    EXPECT_TRUE(Received(0));
    EXPECT_EQ(VoiceCount(AssetKeys::ShopConsumedVoiceKey), 1u);
    EXPECT_FALSE(shop->Model->ConsumeDone.Value()) << "put back by the controller";
    EXPECT_EQ(closes, 0) << "an ordinary visit stays open";
}

TEST_F(ShopScreensTest, GoodsWithoutAPlayableAnimationEndTheConsumeOnTheNextFrame) {
    // Row 1 sells item 32 (no animation), row 2 item 33 (a number past the clip table).
    for (int32_t row : {1, 2}) {
        SCOPED_TRACE(row);
        // Empties the buyer's commands, so that the check for command 5 speaks of this row alone.
        buyer->Clear();
        Open(ShopKind::Item, 7, 500);
        Buy(row);
        EXPECT_FALSE(Received(5));
        ASSERT_TRUE(Consuming());
        Player::Step();
        EXPECT_FALSE(Consuming());
        // The sound record is not cleared between the passes: one voice after row 1 and two after
        // row 2, so the row number is also the expected count.
        EXPECT_EQ(VoiceCount(AssetKeys::ShopPurchaseVoiceKey), static_cast<size_t>(row)) << "the purchase voice still plays";
        shop->DisposeSubscriptions();
    }
}

TEST_F(ShopScreensTest, AFoodBoughtTwiceIsRecordedListedAndReportedOnce) {
    // This list is static and may hold foods bought in earlier tests.
    GameState::PurchasedIds.clear();
    Open(ShopKind::Food, 3, 500);
    Buy(1);
    Player::Step();
    Buy(1);
    Player::Step();
    // Both purchases are paid, 500 - 2 * 40 = 420, although food 22 is recorded, listed and
    // reported a single time.
    EXPECT_EQ(Balance(), 420);
    EXPECT_EQ(GameState::PurchasedIds, std::vector<int32_t>({22}));
    EXPECT_EQ(hud->sharedState->BoughtFoodIds, std::vector<int32_t>({22}));
    size_t reports = 0;
    // The report is visible only as a log line, so it is counted by its text.
    for (const LogEntry& entry : Debug::Captured())
        if (entry.message.find(AchievementTrackerA::ReportLog) != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1u);
}

TEST_F(ShopScreensTest, ABoughtFoodIsEatenThroughTheFoodEffectService) {
    // Adding the component is enough to register it as the global food-effect service; the next
    // line confirms that before anything is bought.
    const auto foods = GameObject::Create("Foods")->AddComponent<FoodEffectRegistry>();
    ASSERT_EQ(GlobalGameState::FoodEffects(), foods);
    std::vector<std::tuple<ItemEffectKind, int32_t, int32_t>> notices;
    // The handler writes into a local vector but the event stream is global, so it is disposed
    // before the vector is compared and goes out of scope.
    auto subscription = GameState::ItemEffectEvents.Subscribe([&](const auto& n) { notices.push_back(n); });
    Open(ShopKind::Food, 3, 500);
    Buy(1);
    Player::Step();
    subscription.Dispose();
    // Food 22's group, in row order, against neutral meal rates of 1: the money row of 250 % and the
    // kind-8 row of 150 % show their notices, the kind-8 row of 80 % does not.
    EXPECT_EQ(notices, (std::vector<std::tuple<ItemEffectKind, int32_t, int32_t>>{
                           {ItemEffectKind::MealMoney, 250, 22}, {ItemEffectKind::MealParameter8, 150, 22}}));
}

TEST_F(ShopScreensTest, AFoodWithAnUnknownCategoryIsEatenWithoutAnimationOrSound) {
    GameState::PurchasedIds.clear();
    Open(ShopKind::Food, 3, 500);
    // Row 2 is food 23, whose category is the value 9 from SetUp.
    Buy(2);
    EXPECT_FALSE(Received(5));
    Player::Step(90);
    EXPECT_FALSE(Consuming());
    EXPECT_FALSE(shop->Model->EatingSound());
    // The purchase still counts: neither the missing animation nor the missing sound keeps the
    // food off the record.
    EXPECT_EQ(GameState::PurchasedIds, std::vector<int32_t>({23}));
}

TEST_F(ShopScreensTest, AnEatingSoundWithoutAReferenceLogsTheCategory) {
    auto model = std::make_shared<ShopModel>();
    // No audio content is prepared here, so a valid category fails in the same way as one outside
    // the enum.
    for (auto kind : {masterdata::FoodKind::Grilled, static_cast<masterdata::FoodKind>(9)}) {
        // Cleared in each pass, so that the expected single error belongs to one category; the
        // last pass leaves its message for the check after the loop.
        Debug::ClearCaptured();
        model->PlayEatingSound(kind);
        EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
        EXPECT_FALSE(model->EatingSound());
    }
    EXPECT_TRUE(Debug::Contains(LogType::Error, "ShopModel: no eating sound"));
}

TEST_F(ShopScreensTest, TheEatingSoundComesFromTheSlotOfTheCategoryAfterTheDelay) {
    orvane::testing::AudioContent content;
    const auto catalog = orvane::testing::AudioContent::CopyOfBundledCatalog();
    orvane::testing::AudioContent::MakeReadyManager(catalog);
    // Yields null when the slot holds something other than a sound event. The loop asserts on it
    // first, since two nulls would otherwise compare as equal.
    const auto slotSound = [&catalog](int32_t slot) {
        return dynamic_cast<sound::SoundEvent*>(catalog->Slot(slot).Asset().get());
    };
    auto model = std::make_shared<ShopModel>();
    // Indexed by category: 0, 4 and 6 share slot 13, category 1 uses 14, 2 uses 17, 3 uses 16 and
    // 5 uses 15. The slots do not follow the order of the categories.
    const int32_t slots[] = {13, 14, 17, 16, 13, 15, 13};
    for (int32_t category = 0; category <= 6; ++category) {
        SCOPED_TRACE(category);
        model->PlayEatingSound(static_cast<masterdata::FoodKind>(category));
        ASSERT_TRUE(slotSound(slots[category]));
        EXPECT_EQ(model->EatingSound().get(), slotSound(slots[category]));
    }
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);

    // Food 21 is grilled (slot 14): its sound starts 0.8 s and a frame after the purchase.
    Open(ShopKind::Food, 3, 500);
    // Anything recorded before the purchase is dropped, so that a match can only come from this
    // meal.
    sound::SoundManager::ClearRecorded();
    Buy(0);
    const std::string eating = slotSound(14)->GetName();
    const auto played = [&eating] {
        return std::any_of(sound::SoundManager::Recorded().begin(), sound::SoundManager::Recorded().end(),
                           [&eating](const sound::SoundCall& call) { return call.eventName == eating; });
    };
    // The sound must be absent after 45 frames and present after 55, which checks the delay with a
    // few frames of room on both sides.
    Player::Step(45);
    EXPECT_FALSE(played());
    Player::Step(10);
    EXPECT_TRUE(played());
    EXPECT_EQ(shop->Model->EatingSound().get(), slotSound(14));
}

TEST_F(ShopScreensTest, ACloseAfterPurchaseVisitIgnoresCloseUntilItsPurchaseThenClosesOnce) {
    // The flag makes this a forced purchase, and 32 preselects the item that the test buys further
    // down.
    Open(ShopKind::Item, 7, 500, true, 32);
    EXPECT_TRUE(view.list->IsForcedPurchase());
    view.list->CloseRequested.SetValue(true);
    EXPECT_EQ(closes, 0) << "the player cannot leave before buying";
    // Back to false, so the ignored request is not still standing when the purchase goes through.
    view.list->CloseRequested.SetValue(false);

    // Item 32 has no animation, so its consume ends on the next frame and the visit closes with
    // it.
    Buy(1);
    Player::Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(shop->Model) << "the model is forgotten";
    EXPECT_FALSE(shop->ItemRunner) << "the runner is ended with the visit";
    // The window is checked a few frames later to let its destruction finish; the close count is
    // then read again to show that it stays at one.
    Player::Step(3);
    EXPECT_FALSE(view.list) << "the window is gone";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(hud->sharedState->VisibleDuringEvents);
}

TEST_F(ShopScreensTest, AnOrdinaryVisitClosesOnRequest) {
    Open(ShopKind::Food, 3, 500);
    // Shows that the visit really was open with a stocked row before it is asked to close.
    FoodShopData row = shop->Model->GetFoodShopRow(0);
    ASSERT_TRUE(row);
    view.list->CloseRequested.SetValue(true);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(shop->FoodRunner);
}

TEST_F(ShopScreensTest, AVisitThatCannotOpenEndsAtOnce) {
    auto screen = GameObject::Create("Shop")->AddComponent<ShopScreen>();
    int ended = 0;
    // An unknown kind, and a window that does not load.
    screen->Open(3, 1, buyer->character, BuyerBody, false, 0, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    // The window's address is made to fail, so a valid kind and shop still can't open. The end
    // callback has to run inside Open, as no frame passes before the check.
    addressables::Addressables::SetFailingKey(ShopScreen::PrefabAddress);
    screen->Open(1, 7, buyer->character, BuyerBody, false, 0, [&ended] { ++ended; });
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(screen->Controller);
    // The failing key is static state and the next tests load the same window. The checks above
    // are EXPECTs, not ASSERTs, so a failure there still reaches this line.
    addressables::Addressables::SetFailingKey(ShopScreen::PrefabAddress, false);
}

TEST_F(ShopScreensTest, TheBundledWindowListsTheShopSellsThroughItsDialogAndClosesOnce) {
    auto screen = GameObject::Create("Shop")->AddComponent<ShopScreen>();
    screen->canvas = testsupport::UiObject("Canvas")->AddComponent<ui::Canvas>();
    GlobalGameState::Items()->Wallet().Clear();
    // 60 covers the goods at 50 and 20 but not the one at 100, so one visit shows both a refusal
    // and a sale.
    GlobalGameState::Items()->Wallet().Add(60);
    int ended = 0;
    screen->Open(1, 7, buyer->character, BuyerBody, false, 0, [&ended] { ++ended; });
    ASSERT_TRUE(screen->IsOpen());
    ASSERT_TRUE(screen->Controller);
    // Kept beyond the visit on purpose: the reference turns false once the window is destroyed,
    // which is how the end of the test sees it gone.
    const Ref<ShopItemList> list = screen->Controller->View;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->transform()->parent().get(), screen->canvas->transformPtr());
    EXPECT_EQ(screen->canvas->sortingOrder(), ShopScreen::OpenSortingOrder);
    // Asserted, because the lines below index these entries directly.
    ASSERT_EQ(list->entries.size(), 3u);
    EXPECT_EQ(list->entries[0]->PriceText->text(), "50") << "goods 31 first";
    EXPECT_EQ(list->entries[1]->PriceText->text(), "100");
    EXPECT_EQ(list->entries[2]->PriceText->text(), "20");
    EXPECT_EQ(list->entries[1]->PriceText->color(), ShopEntryRow::Crimson) << "above the balance";
    ASSERT_TRUE(list->detailPanel);
    EXPECT_TRUE(list->detailPanel->gameObject()->activeSelf()) << "the first row shown";
    EXPECT_EQ(list->detailPanel->PriceText->text(), "50");

    // The cursor moves to the dear row: its detail, and a click refused for the balance.
    Player::Step();
    // Selecting moves the cursor only; the list takes over the new row during the next frame.
    list->listCursor->Select(list->entries[1]->gameObject());
    Player::Step();
    EXPECT_EQ(list->SelectedIndex.Value(), 1);
    EXPECT_EQ(list->detailPanel->PriceText->text(), "100");
    list->entries[1]->Button->onClick().Invoke();
    EXPECT_TRUE(list->messagePanel->activeSelf());
    EXPECT_FALSE(list->confirmDialog->activeSelf());
    // The test dismisses the message in the player's place and enables the rows again before it
    // clicks another one.
    list->messagePanel->SetActive(false);
    list->SetEntriesEnabled(true);

    // The cheap row bought through the dialog's yes.
    list->listCursor->Select(list->entries[2]->gameObject());
    Player::Step();
    list->entries[2]->Button->onClick().Invoke();
    ASSERT_TRUE(list->confirmDialog->activeSelf());
    // Goes through the real button, where the other tests write the confirmation value. The price
    // of 20 takes the balance from 60 to 40.
    list->confirmYesButton->Button->onClick().Invoke();
    EXPECT_EQ(Balance(), 40);
    Player::Step(2);
    ASSERT_TRUE(screen->Controller->Model);
    EXPECT_FALSE(screen->Controller->Model->IsConsuming()) << "item 33 has no playable animation";

    list->CloseRequested.SetValue(true);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screen->IsOpen());
    // The visit has already ended by request; disposing the controller afterwards must not run the
    // end callback a second time.
    screen->DisposeController();
    Player::Step();
    EXPECT_FALSE(list) << "the window is gone";
    // A count of zero shows that the window's prefab was released together with its instance.
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(ShopScreen::PrefabAddress), 0) << "the prefab released";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
}

// The bundled shops over the bundled master data and texts: every row shows its name and picture,
// and both visits close on request, all without an error.
TEST(ShopBundledContent, BothShopsShowEachRowsNameAndPictureAndCloseQuietly) {
    // Runs without the fixture above, so it prepares the tables, media kinds and texts itself. The
    // host is kept in a local for the whole test.
    const auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    engine::MediaAssets::RegisterKinds();  // the window's digit sprites
    localization::LocalizationSettings::SetContentFolder(std::string(ORVANE_TEST_CONTENT) + "/localization");
    localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
    StringTableCache::ReleaseAll();
    Debug::ClearCaptured();
    auto screen = GameObject::Create("Shop")->AddComponent<ShopScreen>();
    screen->canvas = testsupport::UiObject("Canvas")->AddComponent<ui::Canvas>();
    struct Case {
        int32_t kind;
        std::vector<std::string> names;
    };
    // One expected name per row, in list order. The repeated name means two separate rows, and
    // both have to be there.
    const Case cases[] = {{1, {"Coin Pouch", "Coin Pouch", "Lantern Charm"}}, {2, {"Grilled Fish", "Farm Bread"}}};
    int ended = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Opened without a character and with body id 0: browsing and closing must work without a
        // buyer.
        screen->Open(c.kind, 1, {}, 0, false, 0, [&ended] { ++ended; });
        ASSERT_TRUE(screen->Controller);
        const Ref<ShopItemList> list = screen->Controller->View;
        ASSERT_TRUE(list);
        // The sizes must agree before the loop uses the expected names to index the entries.
        ASSERT_EQ(list->entries.size(), c.names.size());
        Player::Step();
        for (size_t i = 0; i < c.names.size(); ++i) {
            list->listCursor->Select(list->entries[i]->gameObject());
            Player::Step();
            EXPECT_EQ(list->entries[i]->NameText->text(), c.names[i]);
            EXPECT_EQ(list->detailPanel->NameText->text(), c.names[i]);
            EXPECT_TRUE(list->detailPanel->IconImage->sprite()) << i;
        }
        list->CloseRequested.SetValue(true);
        screen->DisposeController();
        // Lets the old window disappear before the next kind opens its own on the same screen.
        Player::Step();
        EXPECT_FALSE(list);
    }
    // One end callback for each of the two visits; a doubled call from closing and disposing would
    // show here.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
}

}  // namespace shop_screens_test
