#include "src/gameplay/EffectScene.h"

#include "character/status/EffectKindSet.h"
#include "gameplay/effects/ItemEffects.h"
#include "save/PlayRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace item_effects_test {

using namespace orvane;
using effect_scene::Notice;
using Kind = ItemEffectKind;

// Item 1 heals by 7, then by 25 % (a kind-9 row between has no item handler); item 2 is money 10..20;
// item 3 adds 15 to the fifth value; item 4 is money whose high end lies below its low end; item 5's
// group has no rows. Passive kind 5 adds 50 % to recoveries, kind 25 makes money 150 %.
struct ItemScene : effect_scene::Scene {
    std::shared_ptr<ItemService> items;

    ItemScene() {
        Add("ItemData", R"([{"Id": 1, "EffectId": 10, "CollectionId": 71}, {"Id": 2, "EffectId": 20, "CollectionId": 72},
                            {"Id": 3, "EffectId": 30, "CollectionId": 73}, {"Id": 4, "EffectId": 40},
                            {"Id": 5, "EffectId": 50}])");
        Add("ItemEffectData", R"([{"Id": 11, "GroupId": 10, "Kind": 1, "Amount": 7},
                                  {"Id": 13, "GroupId": 10, "Kind": 9, "Amount": 5},
                                  {"Id": 12, "GroupId": 10, "Kind": 2, "Amount": 25},
                                  {"Id": 21, "GroupId": 20, "Kind": 15, "Value": 10, "Amount": 20},
                                  {"Id": 31, "GroupId": 30, "Kind": 3, "Amount": 15},
                                  {"Id": 41, "GroupId": 40, "Kind": 15, "Value": 30, "Amount": 20}])");
        Add("PassiveSkill", R"([{"Id": 5, "Param1": 50}, {"Id": 25, "Param1": 150}])");
        Host();
        items = GlobalGameState::Items();
        CurrentPlayRecords().Record()->ItemCounts = std::vector<ItemCountPairT>{{1, 0}, {2, 0}};
    }
    void Passives(std::vector<int32_t> kinds) {
        status->PassiveSet = std::make_shared<EffectKindSet>();
        status->PassiveSet->Init(body, std::move(kinds));
    }
    static int32_t Count(int32_t itemId) {
        for (const ItemCountPairT& pair : *CurrentPlayRecords().Record()->ItemCounts)
            if (pair.ItemId == itemId) return pair.Count;
        return -1;
    }
};

TEST(ItemEffects, RecoveryRowsHealInRowOrderWithNoticesAndTheUseIsCounted) {
    ItemScene s;
    s.Passives({5, 0, 0});
    s.items->UseItem(1);
    // 7 through the passive hook (7 + trunc(3.5)), then 25 % of 100 as it stands.
    EXPECT_EQ(s.life->CurrentValue(), 85);
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::Recovery, 7, 71}, {Kind::RecoveryRate, 25, 71}}));
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.6f) << "set by the first heal only";
    EXPECT_EQ(ItemScene::Count(1), 1);

    // At full life both still announce themselves; the life stays at its maximum.
    s.life->SetValue(100);
    s.items->UseItem(1);
    EXPECT_EQ(s.life->CurrentValue(), 100);
    EXPECT_EQ(s.notices.size(), 4u);

    // A life maximum of 0 leaves the stat multiplier as it was.
    s.status->Status = std::make_shared<LifeStat>(0, 0, 0);
    GameState::StatMultiplier = 0.25f;
    s.items->UseItem(1);
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.25f);

    // The fifth value (the body gauge) takes kind 3.
    s.items->UseItem(3);
    EXPECT_EQ(s.gauge->CurrentValue(), 25);
    EXPECT_EQ(s.notices.back(), (Notice{Kind::SecondRecovery, 15, 73}));
}

TEST(ItemEffects, MoneyComesAtAPlaceAndRecoveryNeedsTheUse) {
    ItemScene s;
    s.Passives({25, 0, 0});
    CharacterStatusRegistry::Instance()->MealModifier(14).Rate = 0.5f;
    const engine::Vector3 place(1, 2, 3);

    // Used, not at a place: no money, but counted. At a place, recovery does nothing.
    s.items->UseItem(2);
    EXPECT_EQ(s.items->Wallet().Balance(), 0);
    EXPECT_EQ(ItemScene::Count(2), 1);
    s.items->UseItemAt(1, place);
    EXPECT_EQ(s.life->CurrentValue(), 50);
    EXPECT_TRUE(s.notices.empty());
    EXPECT_EQ(ItemScene::Count(1), 0) << "no count at a place";

    // A draw d in 10..20 from the seeded engine source: trunc(d x 1.5), plus the nearest integer
    // of half of it. The collected money pickup takes the same path.
    engine::Random::InitState(3);
    const int32_t drawn = engine::Random::Range(10, 21);
    engine::Random::InitState(3);
    s.items->GrantMoneyPickup(2, place);
    const int32_t gain = MoneyEffect::Gain(drawn, 150, 0.5f);
    EXPECT_EQ(s.items->Wallet().Balance(), gain);
    EXPECT_EQ(s.moneyNotices, (std::vector<std::pair<int32_t, engine::Vector3>>{{gain, place}}));
    EXPECT_EQ(CurrentPlayRecords().Record()->MoneyEarned, gain);

    // Near the cap the wallet stops at 999999 while the earned total grows by the whole gain.
    s.items->Wallet().Add(999990);
    s.items->UseItemAt(4, place);  // high below low: 30, x 1.5 = 45, + 22 (22.5 to even)
    EXPECT_EQ(s.items->Wallet().Balance(), 999999);
    EXPECT_EQ(CurrentPlayRecords().Record()->MoneyEarned, gain + 67);

    // The item pickup path uses the item.
    s.items->GrantItemPickup(1);
    EXPECT_EQ(s.life->CurrentValue(), 82);
    EXPECT_EQ(s.items->Inventory().Items().Count(), 0);
}

TEST(ItemEffects, MoneyGainTruncatesThenAddsTheMealBonusRoundedToEven) {
    struct Case {
        int32_t drawn, percent;
        float rate;
        int32_t gain;
    } const cases[] = {{15, 150, 0.5f, 33}, {15, 100, 0.0f, 15}, {5, 100, 0.5f, 7}, {7, 100, 0.5f, 11}, {9, 50, 0.0f, 4}};
    for (const Case& c : cases) EXPECT_EQ(MoneyEffect::Gain(c.drawn, c.percent, c.rate), c.gain) << c.drawn << " " << c.rate;
}

TEST(ItemEffects, TheTableCacheKeepsEachGroupAndNamesAMissingRow) {
    ItemScene s;
    const auto& first = s.cache->GetEffectRows(10);
    EXPECT_EQ(&first, &s.cache->GetEffectRows(10));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1]->Id(), 13) << "table order";
    const auto& none = s.cache->GetEffectRows(50);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(&none, &s.cache->GetEffectRows(50));
    EXPECT_EQ(s.cache->GetEffectRow(31)->Amount(), 15);

    try {
        s.cache->GetItemRow(404);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("404"), std::string::npos);
    }
    EXPECT_THROW(s.cache->GetEffectRow(404), std::out_of_range);
    // An unknown item applies and counts nothing; a group without rows applies nothing.
    EXPECT_THROW(s.items->UseItem(404), std::out_of_range);
    s.items->UseItem(5);
    EXPECT_TRUE(s.notices.empty());
    EXPECT_EQ(s.life->CurrentValue(), 50);

    // Without a player body the handlers do nothing.
    s.player->ControlledCharacter = {};
    s.player->ControlledBody = {};
    s.items->UseItem(1);
    EXPECT_TRUE(s.notices.empty());
}

}  // namespace item_effects_test
