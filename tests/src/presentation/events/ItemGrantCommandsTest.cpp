/*
 * Runs the script commands that give, take, compare and apply items against small in-memory master
 * tables. The commands find an item's row, then its effect row, and the effect's kind decides
 * whether the wallet or the inventory changes. The fixture installs a fresh item service in global
 * state, subscribes to the grant events and clears the captured log, so results are read from
 * balances, held ids, published events and error counts. Restart must run before a case and the
 * subscription must be disposed after it, since the state behind them is static.
 */
#include "presentation/events/ItemGrantCommands.h"

#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/FoodEffectRegistry.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/ItemService.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "src/masterdata/tables8/Fixtures.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvane {
namespace {

using Kind = ItemEffectKind;
using t8::Native;

// A food refers to its effects by group, so several rows may share one: 61, 62 and 63 all carry
// group 60. For the rows the items use, id and group are the same number.
Native<ItemEffectData> Effect(int32_t id, int32_t group, Kind kind, int32_t value) {
    Native<ItemEffectData> e;
    e.Id = id;
    e.GroupId = group;
    e.Kind = kind;
    e.Value = value;
    return e;
}

// The effect id is not checked here, which lets item 4 point at row 99, which does not exist.
Native<ItemData> Item(int32_t id, int32_t effectId) {
    Native<ItemData> i;
    i.Id = id;
    i.EffectId = effectId;
    i.Name = "item";
    return i;
}

Native<FoodData> Food(int32_t id, int32_t group) {
    Native<FoodData> f;
    f.Id = id;
    f.EffectGroupId = group;
    return f;
}

// Records the rows it is handed, with the id they came for.
class RecordingEffect : public ItemEffect {
public:
    // Borrowed from the test: it must be set before the first Apply, which uses it unchecked, and
    // the list must outlive the calls.
    std::vector<std::pair<int32_t, int32_t>>* Calls = nullptr;  // (id, row id)
    void Apply(int32_t id, const ItemEffectData& row) override { Calls->emplace_back(id, row->Id()); }
};

// A character of no state that only records what it is sent.
using Body = testsupport::RecordingCharacter;

// Item 1 is money worth 50 a unit, item 2 a plain item, item 3 money worth 2,000,000,000 a unit,
// item 4 an item whose effect row is missing, item 5 an item with a list effect (kind 16).
// Food 8 eats effect group 60: rows 61 (kind 1), 62 (kind 9, no handler in the tests), 63 (kind 1).
class ItemGrantCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = mdtest::DataFolder();
        // Row 63 is listed after row 70 of another group, so the rows of group 60 do not stand
        // side by side and a lookup that stops at the first foreign row would miss it.
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog(
            "tables", {t8::Table<ItemEffectData>(dir, {Effect(10, 10, Kind::Money, 50), Effect(20, 20, Kind::Recovery, 5),
                                                       Effect(30, 30, Kind::Money, 2000000000),
                                                       Effect(50, 50, Kind::ListEntry, 1), Effect(61, 60, Kind::Recovery, 5),
                                                       Effect(62, 60, Kind::MealParameter9, 20),
                                                       Effect(70, 70, Kind::Recovery, 9), Effect(63, 60, Kind::Recovery, 7)}),
                       t8::Table<ItemData>(dir, {Item(1, 10), Item(2, 20), Item(3, 30), Item(4, 99), Item(5, 50)}),
                       t8::Table<FoodData>(dir, {Food(8, 60)})})}));
        Restart();
    }
    // A fresh wallet, inventory and record of what was published (a case table starts each case so).
    void Restart() {
        subscription_.Dispose();  // a handler left subscribed would write into a finished test's list
        items_ = std::make_shared<ItemService>();
        // The service is replaced while commands_ stays the same object, so the commands have to
        // fetch the service from global state when called, not keep an earlier one.
        GlobalGameState::SetItems(items_);
        GameState::PlayRecords.Reset();
        // Clearing the log lets a case expect exactly 0 or 1 errors instead of comparing with an
        // earlier count.
        engine::Debug::ClearCaptured();
        published_.clear();
        // The handler captures this, so the subscription must not outlive the fixture; TearDown
        // ends it.
        subscription_ = GameState::ItemGrantEvents.Subscribe(
            [this](const std::pair<int32_t, engine::Vector3>& e) { published_.push_back(e); });
    }
    void TearDown() override { subscription_.Dispose(); }

    // The inventory holds one entry per unit, so three units of item 2 are three equal ids and the
    // amount held is the number of matches.
    int32_t Held(int32_t id) const {
        const auto& ids = items_->Inventory().Items();
        return static_cast<int32_t>(std::count(ids.begin(), ids.end(), id));
    }
    // A player whose controlled character (its body) stands at the position.
    engine::Ref<PlayerController> AddPlayer(const engine::Vector3& position) {
        auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        auto body = engine::GameObject::Create("Body");
        body->transform()->set_position(position);
        player->ControlledCharacter = body->AddComponent<Body>();
        player->ControlledBody = body->transform();
        // Registration under this name is what makes the player available to the commands; a test
        // that skips AddPlayer sees no grant events.
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
        return player;
    }

    engine::Ref<MasterDataHost> host_;
    std::shared_ptr<ItemService> items_;
    // Amount of money and world position of each grant event, in the order they arrived.
    std::vector<std::pair<int32_t, engine::Vector3>> published_;
    rx::Disposable subscription_;
    ItemGrantCommands commands_;
};

TEST_F(ItemGrantCommandsTest, GiveAndTakeFollowTheItemsEffectKind) {
    // The start columns seed the wallet and the units of item 2; balance, held and earned are the
    // values expected afterwards. A null error means that nothing may be logged as an error.
    struct Case {
        const char* what;
        bool give;
        int32_t id, count;
        int32_t startBalance, startHeld;
        int32_t balance, held, earned;
        const char* error;
    };
    // Giving 3 of item 1 adds 3 x 50 = 150. From 999900 that would make 1000050, so the balance
    // stops at 999999 while the earned record still grows by the full 150. Item 3 comes to
    // 6,000,000,000, beyond 32 bits, and counts as 999999. Taking 20 of item 1 costs 1000, more
    // than the 500 in the wallet, so nothing is taken at all; taking 5 plain items when 3 are held
    // removes those 3.
    const Case cases[] = {
        {"money 50 x 3", true, 1, 3, 0, 0, 150, 0, 150, nullptr},
        {"money within the cap", true, 1, 3, 999900, 0, 999999, 0, 150, nullptr},
        {"money past 32 bits adds the cap, not a wrapped amount", true, 3, 3, 10, 0, 999999, 0, 999999, nullptr},
        {"plain item x 3", true, 2, 3, 0, 0, 0, 3, 0, nullptr},
        {"count 0", true, 2, 0, 0, 0, 0, 0, 0, "count 0 is below 1"},
        {"negative count", true, 1, -2, 0, 0, 0, 0, 0, "count -2 is below 1"},
        {"no item row", true, 7, 1, 0, 0, 0, 0, 0, "no item row 7"},
        {"no effect row", true, 4, 1, 0, 0, 0, 0, 0, "no effect row for item 4"},
        {"take money", false, 1, 2, 500, 0, 400, 0, 0, nullptr},
        {"take money not covered", false, 1, 20, 500, 0, 500, 0, 0, nullptr},
        {"take money past 32 bits", false, 3, 3, 999999, 0, 999999, 0, 0, nullptr},
        {"take items", false, 2, 2, 0, 3, 0, 1, 0, nullptr},
        {"take more items than held", false, 2, 5, 0, 3, 0, 0, 0, nullptr},
        {"take count 0", false, 2, 0, 0, 3, 0, 3, 0, "count 0 is below 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Seeding the wallet directly leaves the earned record at zero, so c.earned measures the
        // command alone.
        items_->Wallet().Add(c.startBalance);
        for (int32_t i = 0; i < c.startHeld; ++i) items_->Inventory().Items().Add(2);
        c.give ? commands_.Give(c.id, c.count) : commands_.Take(c.id, c.count);
        EXPECT_EQ(items_->Wallet().Balance(), c.balance);
        EXPECT_EQ(Held(2), c.held);
        // Money items are turned into balance and must not show up as inventory entries.
        EXPECT_EQ(Held(1) + Held(3), 0);
        EXPECT_EQ(GameState::PlayRecords.Record()->MoneyEarned, c.earned);
        EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, c.error));
        }
        EXPECT_TRUE(published_.empty()) << "no player is registered";
        // Ends this case's subscription. Restart and the fixture's own TearDown dispose the same
        // handle again, so disposing twice has to be harmless.
        TearDown();
    }
}

TEST_F(ItemGrantCommandsTest, GivenMoneyIsPublishedAtThePlayerAndTakenMoneyIsNot) {
    AddPlayer(engine::Vector3(1, 2, 3));
    commands_.Give(1, 3);
    ASSERT_EQ(published_.size(), 1u);
    EXPECT_EQ(published_[0].first, 150);
    EXPECT_EQ(published_[0].second, engine::Vector3(1, 2, 3));
    commands_.Take(1, 1);
    commands_.Give(2, 1);
    // The count is still 1: neither taking money nor giving a plain item publishes anything. The
    // balance is 150 - 50 = 100.
    EXPECT_EQ(published_.size(), 1u);
    EXPECT_EQ(items_->Wallet().Balance(), 100);
}

TEST_F(ItemGrantCommandsTest, WithoutAControlledBodyMoneyIsPublishedAtThePartner) {
    auto player = AddPlayer(engine::Vector3(1, 2, 3));
    auto partner = engine::GameObject::Create("Partner");
    partner->transform()->set_position(engine::Vector3(7, 0, 0));
    player->Partner = partner->AddComponent<Body>();
    // Only the body is cleared; the controlled character stays set, so the position must be chosen
    // by the body and then fall back to the partner.
    player->ControlledBody = {};
    commands_.Give(1, 1);
    ASSERT_EQ(published_.size(), 1u);
    EXPECT_EQ(published_[0].second, engine::Vector3(7, 0, 0)) << "the player is on the partner";

    player->Partner = {};
    commands_.Give(1, 1);
    EXPECT_EQ(published_.size(), 1u) << "no body: nothing is published";
    EXPECT_EQ(items_->Wallet().Balance(), 100) << "the money is given all the same";
}

TEST_F(ItemGrantCommandsTest, CompareHeldReadsTheWalletForMoneyAndTheInventoryOtherwise) {
    items_->Wallet().Add(150);
    for (int i = 0; i < 5; ++i) items_->Inventory().Items().Add(2);
    struct Case {
        int32_t id, value, mode;
        bool expected;
    };
    // With 5 of item 2 held, mode 0 asks for equal, mode 1 for at least the value (5 passes, 6
    // fails) and mode 2 for at most the value (5 passes, 4 fails); mode 3 answers false. Money
    // compares the balance itself, 150, not a number of units. Items 7 and 4 lack a row, and "at
    // most 0" would hold if they counted as none held, so false shows that the failed lookup
    // decides.
    const Case cases[] = {
        {2, 5, 0, true},  {2, 4, 0, false}, {2, 5, 1, true},   {2, 6, 1, false}, {2, 5, 2, true},
        {2, 4, 2, false}, {2, 5, 3, false}, {1, 150, 0, true}, {1, 151, 1, false}, {1, 200, 2, true},
        {7, 0, 2, false}, {4, 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " value " << c.value << " mode " << c.mode);
        EXPECT_EQ(commands_.CompareHeld(c.id, c.value, c.mode), c.expected);
    }
    // One error each for the missing item row 7 and the missing effect row of item 4; the unknown
    // mode adds none.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 2u);
}

TEST_F(ItemGrantCommandsTest, OnlyAnItemWithItsOwnListEffectEntersTheFirstTimedList) {
    commands_.AddTimedEffectFirst(2);  // the table holds a kind 16 row, but not item 2's own
    commands_.AddTimedEffectFirst(5);
    commands_.AddTimedEffectFirst(7);
    EXPECT_EQ(items_->ActiveEffectsA().Ids(), std::vector<int32_t>{5});
    // Items 2 and 7 are the two refusals. The second list below takes item 2 although its effect
    // is of another kind.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 2u);
    commands_.AddTimedEffectSecond(2);
    EXPECT_EQ(items_->ActiveEffectsB().Ids(), std::vector<int32_t>{2});
}

TEST_F(ItemGrantCommandsTest, AFoodsEffectRowsGoToTheHandlersOfTheirKinds) {
    // The registry is global, so it is emptied first to reach the warning whatever ran before.
    GlobalGameState::SetFoodEffects({});
    commands_.ApplyFoodEffect(8);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no food-effect registry for food 8"));

    auto lookup = engine::GameObject::Create("BattleTables");
    lookup->AddComponent<BattleTableLookup>()->EffectTables = lookup->AddComponent<ItemEffectTableCache>();
    auto registry = engine::GameObject::Create("Food")->AddComponent<FoodEffectRegistry>();
    // Adding the component is enough to publish it as the global registry; nothing here sets it by
    // hand.
    ASSERT_EQ(GlobalGameState::FoodEffects(), registry);
    std::vector<std::pair<int32_t, int32_t>> calls;
    auto recovery = std::make_shared<RecordingEffect>();
    recovery->Calls = &calls;
    // Kind 1 is the one kind with a handler, so row 62 of kind 9 must be passed over without an
    // error.
    registry->Handlers[1] = recovery;

    commands_.ApplyFoodEffect(8);
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{8, 61}, {8, 63}})) << "in table order, other kinds skipped";
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 0u);

    commands_.ApplyFoodEffect(9);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no food row 9"));
    // A failed lookup must not leave the registry marked as busy with a dish.
    EXPECT_FALSE(registry->IsApplyingDish());
    // Drops the global reference, so later tests do not find this registry and its handler, which
    // points at a local list.
    GlobalGameState::SetFoodEffects({});
}

}  // namespace
}  // namespace orvane
