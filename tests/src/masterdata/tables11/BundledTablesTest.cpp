/*
 * Checks the content shipped with the program against the row types listed in one tuple. The first
 * test walks that tuple at compile time and runs the same check for each type, so adding a type to
 * the tuple is enough to cover its table. The second test reads chosen rows through the host and
 * follows ids from one table to another. Its expected numbers are facts about the bundled data, so
 * editing that data can mean editing them too. Both tests end by requiring that no error or
 * exception was logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Fixture.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/tables/SpecialAttackEffect.h"
#include "masterdata/tables/TIPSData.h"
#include "masterdata/tables/TransformObject.h"
#include "masterdata/tables/TransformObjectData.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "masterdata/tables/WaveBattleInfo.h"
#include "masterdata/tables/WeaponComboData.h"
#include "masterdata/tables/WeaponComboGroupData.h"
#include "masterdata/tables/WeaponCommandSkillTableData.h"
#include "masterdata/tables/WeaponCorrectionValueGroup.h"
#include "masterdata/tables/WeaponData.h"
#include "masterdata/tables/WeaponMasteryData.h"
#include "masterdata/tables/WeaponMasteryGrowthData.h"
#include "masterdata/tables/WeaponPassiveSkillTableData.h"
#include "masterdata/tables/WeaponUpgradeData.h"
#include "masterdata/tables/YakuData.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;

namespace {

using Tables =
    std::tuple<SpecialAttackEffect, special_skill, special_skill_type_group, TIPSData, TransformObjectData,
               TransformObject, TutorialData, TutorialGroupData, WaveBattleInfo, WeaponComboData, WeaponComboGroupData,
               WeaponCommandSkillTableData, WeaponCorrectionValueGroup, WeaponData, WeaponMasteryData,
               WeaponMasteryGrowthData, WeaponPassiveSkillTableData, WeaponUpgradeData, YakuData>;

// The fold over the comma operator calls f once per index, in tuple order, with a
// default-constructed row. No Tables object is ever built; the tuple serves only as a list of
// types.
template <class F, size_t... I>
void ForEachTable(F&& f, std::index_sequence<I...>) {
    (f(std::tuple_element_t<I, Tables>()), ...);
}
// Supplies the indices 0 to size minus 1, so callers pass just the function. The two overloads are
// told apart by their number of arguments.
template <class F>
void ForEachTable(F&& f) {
    ForEachTable(std::forward<F>(f), std::make_index_sequence<std::tuple_size_v<Tables>>());
}

}  // namespace

TEST(BundledTables, EveryTableHasRowsInTheBundledContentAndItsFactoryNames) {
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    auto catalog = mdtest::Catalog("masterdata", {});
    // The argument carries no data; decltype turns it back into the row type that the check needs
    // as a template argument.
    ForEachTable([&](auto empty) { mdtest::ExpectBundledTable<decltype(empty)>(*host, *catalog); });
    // Stands after the loop so that messages logged while the tables load are counted too.
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

TEST(BundledTables, RowsReadBackWithTheirFieldsAndRelations) {
    auto host = mdtest::BundledHost();
    // An assertion rather than an expectation, since the lines below dereference the host.
    ASSERT_TRUE(host);

    // Every body's weapon exists, and every weapon's special skill.
    for (int32_t weaponId : {101, 102, 201, 202}) {
        const WeaponData weapon = host->Get<WeaponData>(weaponId);
        ASSERT_TRUE(weapon) << weaponId;
        EXPECT_TRUE(host->Get<special_skill>(weapon->SpecialSkillId())) << weaponId;
    }
    const WeaponData blade = host->Get<WeaponData>(101);
    EXPECT_EQ(WeaponData::Text(blade->StringField1()), "Traveller's Blade");
    EXPECT_FLOAT_EQ(blade->BackHitDamageRate(), 1.5f);
    EXPECT_FLOAT_EQ(blade->AnimatorValue8(), 2.0f);
    EXPECT_EQ(blade.WeaponValue(17), 32);  // Param22
    EXPECT_EQ(blade.WeaponValue(18), 31);  // Param21

    // A correction row for each group at every milestone level.
    for (int32_t group : {1, 2}) {
        for (int32_t level = 0; level <= 9; ++level) {
            // The bundled ids encode their key as group * 100 + level, so group 2 at level 9 must
            // give row 209.
            EXPECT_EQ(WeaponCorrectionValueGroup::Pick(*host, group, level)->Id(), group * 100 + level);
        }
    }

    EXPECT_EQ(WaveBattleInfo::OfGroup(*host, 1).size(), 2u);
    // A group without rows gives an empty list, not a failure.
    EXPECT_TRUE(WaveBattleInfo::OfGroup(*host, 99).empty());
    EXPECT_EQ(WeaponPassiveSkillTableData::OfTable(*host, 1).size(), 2u);
    EXPECT_TRUE(WeaponPassiveSkillTableData::OfTable(*host, 7).empty());

    const auto skills = special_skill::Listed(*host->GetAll<special_skill>());
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[1]->Id(), 3);
    EXPECT_EQ(skills[0].TypeMarks(*host->GetAll<special_skill_type_group>()), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(host->Get<special_skill>(4).Number(), 0);

    // The predicate refuses every unlock id, so a topic can be open here only without its help.
    // The first topic still gets number 1, while the second shows LockedNumber.
    const auto topics = TutorialGroupData::Topics(*host->GetAll<TutorialGroupData>(), *host->GetAll<TutorialData>(),
                                                  TutorialGroupData::FilterPlain, [](int32_t) { return false; });
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].Number, 1);
    EXPECT_EQ(topics[1].Number, TutorialGroupData::LockedNumber);

    // The first number after the two tables is the map. Only the flag lantern_lit counts as set,
    // so a state that requires a different flag cannot be chosen.
    const auto changes =
        TransformObject::Changes(*host->GetAll<TransformObject>(), *host->GetAll<TransformObjectData>(), 1, 3, 1,
                                 [](std::string_view flag) { return flag == "lantern_lit"; });
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(TransformObject::Text(changes[0].Object->ObjectName()), "BridgeGate");
    EXPECT_EQ(changes[0].State->Id(), 12);
    EXPECT_TRUE(changes[0].State->HasCameraValues());
    EXPECT_EQ(changes[1].State->Id(), 20);

    const auto yaku = host->GetAll<YakuData>();
    EXPECT_EQ(yaku->size(), 7u);
    EXPECT_EQ(host->Get<YakuData>(5)->Kind(), YakuKind::Pair);
    // With no bonuses the weights add up to 100, so a row's weight can be read as its chance in
    // percent.
    EXPECT_EQ(YakuData::TotalWeight(*yaku, {}), 100);
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}
