/*
 * Loads the bundled master data through a host and checks that its tables fit together, where the
 * neighbouring tests use small tables of their own. Row counts come first, then every body is
 * followed along its ids to parameter rows, tag and lotteries, and last some soul growth figures
 * are read back. The expected numbers are those of the bundled data, so a change to its rows has
 * to be matched here.
 */
#include <gtest/gtest.h>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/BodyMasteryData.h"
#include "masterdata/tables/BodyMasteryGroupData.h"
#include "masterdata/tables/BodySubParamater.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/framework/MasterDataCatalogSet.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ParamaterGroup.h"
#include "masterdata/tables/PassiveSkill.h"
#include "masterdata/tables/PassiveSkillLottery.h"
#include "masterdata/tables/PassiveSkillNumberLottery.h"
#include "masterdata/tables/Rarity.h"
#include "masterdata/tables/RarityLottery.h"
#include "masterdata/tables/SoulGrowth.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "masterdata/tables/SoulLifeGrowthData.h"
#include "masterdata/tables/SoulParamater.h"
#include "masterdata/tables/SoulPossetionGrowthData.h"
#include "masterdata/tables/SoulPurifiGrowthData.h"
#include "masterdata/tables/SoulSkill.h"
#include "masterdata/tables/SoulSkillGrowthData.h"
#include "masterdata/tables/SoulSpChargeGrowthData.h"
#include "masterdata/tables/SoulStaminaGrowthData.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"
#include "../Catalogs.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;


TEST(BundledTables, EveryTableLoadsFromTheBundledCatalog) {
    auto host = mdtest::BundledHost();
    // Stops the test here if no host came back, since the lines below dereference it.
    ASSERT_TRUE(host);
    // The counts are exact, so a table that loads partly fails as well as one that does not load
    // at all.
    EXPECT_EQ(mdtest::Count<ParamaterGroup>(*host), 12u);
    EXPECT_EQ(mdtest::Count<BodyBasicParamater>(*host), 12u);
    EXPECT_EQ(mdtest::Count<BodySubParamater>(*host), 4u);
    EXPECT_EQ(mdtest::Count<BodyTag>(*host), 5u);
    EXPECT_EQ(mdtest::Count<BodyMasteryData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<BodyMasteryGroupData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<SoulParamater>(*host), 4u);
    EXPECT_EQ(mdtest::Count<SoulSkill>(*host), 5u);
    EXPECT_EQ(mdtest::Count<SoulLevelGrowthData>(*host), 5u);
    EXPECT_EQ(mdtest::Count<SoulLifeGrowthData>(*host), 5u);
    EXPECT_EQ(mdtest::Count<SoulStaminaGrowthData>(*host), 5u);
    EXPECT_EQ(mdtest::Count<SoulPurifiGrowthData>(*host), 5u);
    EXPECT_EQ(mdtest::Count<SoulStrengthGrowthData>(*host), 5u);
    EXPECT_EQ(mdtest::Count<SoulTrunkGrowthData>(*host), 4u);
    EXPECT_EQ(mdtest::Count<SoulSpChargeGrowthData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<SoulPossetionGrowthData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<SoulSkillGrowthData>(*host), 2u);
    EXPECT_EQ(mdtest::Count<Rarity>(*host), 3u);
    EXPECT_EQ(mdtest::Count<RarityLottery>(*host), 12u);
    EXPECT_EQ(mdtest::Count<PassiveSkill>(*host), 6u);
    EXPECT_EQ(mdtest::Count<PassiveSkillNumberLottery>(*host), 4u);
    EXPECT_EQ(mdtest::Count<PassiveSkillLottery>(*host), 16u);
    EXPECT_EQ(mdtest::Count<BuffSkill>(*host), 2u);
    EXPECT_EQ(mdtest::Count<BuffSkillEffect>(*host), 5u);
    // Checked after the counts, so an error logged while one of these tables was being read is
    // included, even if its count came out right.
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

TEST(BundledTables, EveryBodyResolvesItsParameterRowsTagAndLotteries) {
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    auto bodies = host->GetAll<BodyData>();
    ASSERT_TRUE(bodies);
    for (const BodyData& body : *bodies) {
        SCOPED_TRACE(BodyData::Text(body->Name()));
        // Milestone 1 means that the parameter group of each body must have a row for stage 1. The
        // assert below comes before Resolve, so a wrong group id is reported as such and not as
        // three missing rows.
        const ParamaterGroup pg = ParamaterGroup::Select(*host, body->ParameterGroupId(), 1);
        ASSERT_TRUE(pg.HasBuffer());
        const ParamaterGroup::Rows rows = pg.Resolve(*host);
        EXPECT_TRUE(rows.Basic.HasBuffer() && rows.Sub.HasBuffer() && rows.Soul.HasBuffer());
        EXPECT_TRUE(host->Get<BodyTag>(body->TagId()).HasBuffer());
        // The rarity draw throws for a weapon without rows, so this names the cause before
        // DrawForWeapon is called.
        EXPECT_FALSE(RarityLottery::OfWeapon(*host, body->WeaponId()).empty());
        // Seeding anew for each body makes its draw repeatable and independent of how many bodies
        // came before it.
        engine::Random::InitState(7);
        const auto outcome = PassiveSkillLottery::DrawForWeapon(*host, body->WeaponId());
        for (int32_t id : outcome.SkillIds) {
            // 0 marks a position that got no skill, which is a valid outcome and has no row to
            // look up.
            if (id != 0) {
                EXPECT_TRUE(host->Get<PassiveSkill>(id).HasBuffer());
            }
        }
    }
    // The player bodies carry buff skills.
    const BuffSkill wanderer = BuffSkill::OfWeapon(*host, 101);
    EXPECT_EQ(BuffSkill::Text(wanderer->TextKey()), "buff_wanderer");
    // Effects leaves out kinds without a handler, so both rows counted here have one.
    EXPECT_EQ(wanderer.Effects(*host).size(), 2u);
    EXPECT_EQ(BodyTag::Text(host->Get<BodyTag>(3)->Name()), "enemy_hound_moss");
}

TEST(BundledTables, TheSoulGrowthCurvesReadBack) {
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    // The maximum is the level of the last row in table order, so the row order of the bundled
    // level table matters.
    EXPECT_EQ(SoulGrowth::MaxLevel(*host), 5);
    // The arguments are level, Strength step and Trunk step; Life, Stamina and Purifi follow the
    // level, the other two their own step.
    const SoulGrowth::Figures f = SoulGrowth::At(*host, 1, 1, 1);
    EXPECT_EQ(f.Life, 100);
    EXPECT_FLOAT_EQ(f.Stamina, 50.0f);
    EXPECT_EQ(f.Strength, 10);
    EXPECT_EQ(f.Trunk, 8);
    EXPECT_EQ(f.Purifi, 10);
    // The next level asks for 100 in total: 100 - 40 leaves 60.
    EXPECT_EQ(SoulGrowth::ExperienceNeeded(*host, 1, 40), 60);
    EXPECT_EQ(SoulSkill::OfKind(*host, 8)->Value(), 10);
    EXPECT_EQ(host->Get<BodySubParamater>(2).NewStatusValues(), (std::array<float, 3>{1.5f, 2.5f, 1.5f}));
}
