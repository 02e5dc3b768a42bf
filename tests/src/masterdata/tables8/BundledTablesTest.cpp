/*
 * Checks a second set of bundled tables: items, foods, maps, quests, rewards, possessions and
 * skills. The first test loads them through one host, compares their row counts and reads a few
 * known values. The second test asks what the game would ask, from the bodies of a new game to the
 * rewards of a quest, and follows the ids into other tables to prove that the rows they name
 * exist. The expected numbers belong to the bundled content and have to change along with it.
 */
#include <gtest/gtest.h>

#include "../Catalogs.h"
#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectGroupData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapEventData.h"
#include "masterdata/tables/MapNpcData.h"
#include "masterdata/tables/MapObjectData.h"
#include "masterdata/tables/MapRelationData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/PossessionGroup.h"
#include "masterdata/tables/QuestChara.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/QuestEventlist.h"
#include "masterdata/tables/QuestRewardData.h"
#include "masterdata/tables/QuestRewardSoulSkillData.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"
#include "masterdata/tables/ResidualThoughtsQuestRewardData.h"
#include "masterdata/tables/SkillData.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;


TEST(BundledTables, EveryTableLoadsThroughTheBundledCatalogSet) {
    auto host = mdtest::BundledHost();
    // Stops the test here, because every check below dereferences the host.
    ASSERT_TRUE(host);
    EXPECT_EQ(mdtest::Count<ItemData>(*host), 4u);
    EXPECT_EQ(mdtest::Count<ItemEffectData>(*host), 8u);
    EXPECT_EQ(mdtest::Count<ItemEffectGroupData>(*host), 7u);
    EXPECT_EQ(mdtest::Count<FoodData>(*host), 3u);
    EXPECT_EQ(mdtest::Count<Combination>(*host), 2u);
    EXPECT_EQ(mdtest::Count<MapData>(*host), 4u);
    EXPECT_EQ(mdtest::Count<MapRelationData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<MapObjectData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<MapEventData>(*host), 1u);
    EXPECT_EQ(mdtest::Count<MapNpcData>(*host), 1u);
    EXPECT_EQ(mdtest::Count<QuestData>(*host), 1u);
    EXPECT_EQ(mdtest::Count<QuestEventlist>(*host), 2u);
    EXPECT_EQ(mdtest::Count<QuestRewardData>(*host), 3u);
    EXPECT_EQ(mdtest::Count<QuestRewardSoulSkillData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<QuestChara>(*host), 1u);
    EXPECT_EQ(mdtest::Count<ResidualThoughtsQuestData>(*host), 1u);
    EXPECT_EQ(mdtest::Count<ResidualThoughtsQuestEventlist>(*host), 2u);
    EXPECT_EQ(mdtest::Count<ResidualThoughtsQuestChangeEventChara>(*host), 1u);
    EXPECT_EQ(mdtest::Count<ResidualThoughtsQuestRewardData>(*host), 1u);
    EXPECT_EQ(mdtest::Count<PossessionGroup>(*host), 2u);
    EXPECT_EQ(mdtest::Count<SkillData>(*host), 2u);
    // Read after the counts above, so that problems logged while those tables load are included.
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);

    EXPECT_EQ(ItemData::Text(host->Get<ItemData>(1101)->Name()), "Coin Pouch");
    // A dot calls a method of the row type, while an arrow reads a field stored in the table. Here
    // Kind comes from the row type, whereas for FoodData on the next line it is a stored field.
    EXPECT_EQ(host->Get<ItemEffectData>(15).Kind(), ItemEffectKind::Money);
    EXPECT_EQ(host->Get<FoodData>(2)->Kind(), FoodKind::Drink);
    EXPECT_FLOAT_EQ(host->Get<MapNpcData>(1)->Float7(), -2.0f);
    EXPECT_EQ(host->Get<SkillData>(2).CategoryName(), "Support");
    EXPECT_EQ(ResidualThoughtsQuestData::Text(host->Get<MapEventData>(1)->Text3()), "gate_open");
}

TEST(BundledTables, TheBundledRowsServeANewGameAMapAQuestOfEachKindAndTheFoods) {
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);

    // A new game starts with bodies that exist.
    const auto bodies = PossessionGroup::NewGameBodies(*host->GetAll<PossessionGroup>());
    ASSERT_FALSE(bodies.empty());
    for (int32_t number : bodies)
        EXPECT_TRUE(host->Find<BodyData>([number](const BodyData& b) { return b->BodyNumber() == number; }))
            << number;

    // Maps: scenes by day phase, the sub-area's area, links between existing maps.
    const auto maps = host->GetAll<MapData>();
    const auto links = host->GetAll<MapRelationData>();
    EXPECT_EQ(MapData::ByScene(*maps, "Village_Night")->Id(), 1);
    // Map 2 is a sub-area, and the relation rows lead from it to map 1. Only two of the four maps
    // count as areas in the list below.
    EXPECT_EQ(MapData::AreaOf(*maps, *links, 2)->Id(), 1);
    EXPECT_EQ(MapData::AreaList(*maps).size(), 2u);
    // Both ends of a link are checked, since a link to a map without a row would lead nowhere.
    for (const auto& link : *links) {
        EXPECT_TRUE(host->Contains<MapData>(link->MapIdA()));
        EXPECT_TRUE(host->Contains<MapData>(link->MapIdB()));
    }
    EXPECT_TRUE(host->Get<MapObjectData>(1).InitialisesBreakable());

    // The ordinary quest: steps, reward lines (money shown as its worth), its character's body.
    EXPECT_EQ(QuestEventlist::OfQuest(*host->GetAll<QuestEventlist>(), 1).size(), 2u);
    // Quest 1 owns two of the three bundled reward rows; the third belongs to quest 5001, checked
    // further down.
    const auto lines = QuestRewardData::Lines(*host, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].ItemName, "Coin Pouch");
    EXPECT_EQ(lines[1].Amount, 150);
    // The predicate accepts just the name 9001, and with it the single quest character resolves to
    // body 2.
    EXPECT_EQ(QuestChara::BodyNumbers(*host, [](std::string_view n) { return n == "9001"; }),
              (std::vector<int32_t>{2}));

    // The residual-thoughts quest: its map, target and replacement, its rewards in the shared tables.
    const auto rt = host->Get<ResidualThoughtsQuestData>(5001);
    EXPECT_TRUE(host->Contains<MapData>(rt->MapId()));
    // Target ids such as 13100010100 are larger than an int32_t can hold, so they must stay in a
    // 64-bit type all the way.
    EXPECT_EQ(rt.TargetId(), 13100010100);
    // Once the step rt5001_step2 is reported as reached, the change table replaces the quest's own
    // target, so the id ends in 200 instead of 100.
    EXPECT_EQ(ResidualThoughtsQuestData::ResolveTarget(rt, *host->GetAll<ResidualThoughtsQuestChangeEventChara>(),
                                                       [](std::string_view n) { return n == "rt5001_step2"; }),
              13100010200);
    EXPECT_EQ(QuestRewardData::Lines(*host, 5001).size(), 1u);
    // Quest 5001 lives only in its own table, yet its reward line above comes from the shared
    // reward table. An id found there therefore need not have a QuestData row.
    EXPECT_FALSE(host->Contains<QuestData>(5001));

    // Foods: every group has rows, the dish of tea after fish, the catalogue.
    const auto effects = host->GetAll<ItemEffectData>();
    // A food whose effect group had no rows would do nothing when used, so each food is checked
    // and its id is printed on failure.
    for (const auto& food : *host->GetAll<FoodData>()) EXPECT_FALSE(food.EffectGroup(*effects).empty()) << food->Id();
    EXPECT_EQ(Combination::Of(*host->GetAll<Combination>(), 2, 1)->Id(), 1);
    // The table holds three foods but the catalogue lists two, so the catalogue cannot be used as
    // a count of the rows.
    EXPECT_EQ(FoodData::Catalogue(*host->GetAll<FoodData>()).size(), 2u);
    // The pair shows both outcomes against the same effect rows: item 1201 has an effect of the
    // list kind and item 1001 has none.
    EXPECT_TRUE(host->Get<ItemData>(1201).HasListEffect(*effects));
    EXPECT_FALSE(host->Get<ItemData>(1001).HasListEffect(*effects));
}
