/*
 * Checks lookups that scan a row list or ask a host, mainly for what happens on duplicates and
 * misses. The scans for weapon kinds and skill owners take the first matching row, whereas a key
 * lookup through the host gives the last row with that key. On a miss the weapon lookups answer an
 * empty value and log an error, while the skill and group queries give zero keys or an empty list.
 * The skill part joins two tables: an owner's row supplies group keys, and those select kinds.
 */
#include <gtest/gtest.h>

#include <array>

#include "Fixture.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/tables/EnemyGroup.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/normal_skill_type_group.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;

namespace {

// The name is taken by value and moved into the row; the variant is a number cast to the enum.
masterdata::KindWeaponT Kind(int32_t id, int32_t kind, int32_t group, std::string name, int32_t variant) {
    masterdata::KindWeaponT t;
    t.Id = id, t.WeaponKind = kind, t.WeaponGroup = group, t.NameKey = std::move(name);
    t.HitVariant = static_cast<AssetVariantKind>(variant);
    return t;
}

}  // namespace

TEST(KindWeapon, TheFirstMatchingRowGivesVariantAndNameAndAMissGivesZeroWithAnError) {
    // Rows 1 and 3 share kind 1 and group 1 but differ in name and variant, so the answers show
    // which one was used. Row 4 repeats the kind in another group.
    const auto rows = t10::Rows<KindWeapon>(
        {Kind(1, 1, 1, "sword", 1), Kind(2, 2, 1, "spear", 2), Kind(3, 1, 1, "second", 2), Kind(4, 1, 2, "claw", 0)});
    Debug::ClearCaptured();
    EXPECT_EQ(KindWeapon::HitVariantOf(rows, 1, 1), AssetVariantKind::Primary);
    EXPECT_EQ(KindWeapon::HitVariantOf(rows, 2, 1), AssetVariantKind::Secondary);
    EXPECT_EQ(KindWeapon::NameKeyOf(rows, 1, 1), "sword");
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);

    // Kind and group have to match in the same row: group 1 exists and kind 3 does not, so this is
    // a miss.
    EXPECT_EQ(KindWeapon::HitVariantOf(rows, 3, 1), AssetVariantKind::None);  // group known, kind not
    EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "kind Axe")) << "the kind's name";
    // The log is not cleared between these misses, so the checks look for a text that only the
    // latest one adds.
    EXPECT_EQ(KindWeapon::HitVariantOf(rows, 9, 1), AssetVariantKind::None);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "kind 9")) << "the number of a kind without a name";
    EXPECT_EQ(KindWeapon::HitVariantOf(rows, 1, 7), AssetVariantKind::None);  // no row of the group
    EXPECT_TRUE(Debug::Contains(LogType::Error, "group 7"));
    EXPECT_EQ(KindWeapon::NameKeyOf(rows, 3, 1), "");
    // Drops the errors provoked here, so that they do not stay in the captured log after this
    // test.
    Debug::ClearCaptured();
}

TEST(normal_skill, SlotsReadTheOwnersKeysAndTheGroupsKinds) {
    // Each key is base plus the number in its field name, so a value read back tells which field
    // it came from.
    auto owner = [](int32_t id, int32_t ownerId, int32_t base) {
        masterdata::normal_skillT t;
        t.Id = id, t.OwnerId = ownerId;
        t.GroupKey2 = base + 2, t.GroupKey3 = base + 3, t.GroupKey4 = base + 4, t.GroupKey5 = base + 5;
        t.GroupKey6 = base + 6, t.GroupKey7 = base + 7, t.GroupKey8 = base + 8, t.GroupKey9 = base + 9;
        t.GroupKey10 = base + 10, t.GroupKey11 = base + 11, t.GroupKey12 = base + 12, t.GroupKey13 = base + 13;
        return t;
    };
    // Both rows belong to owner 5; the base of 100 would show if the second one were taken.
    const auto skills = t10::Rows<normal_skill>({owner(1, 5, 0), owner(2, 5, 100)});
    const normal_skill first = normal_skill::OfOwner(skills, 5);
    EXPECT_EQ(first->Id(), 1);
    // Slot order is not field order: the third slot reads GroupKey5 and the fourth GroupKey4, and
    // the seventh and eighth both read GroupKey9. A plain loop over the fields would not give this
    // list.
    EXPECT_EQ(first.TwelveSlotKeys(), (std::array<int32_t, 12>{2, 3, 5, 4, 6, 7, 9, 9, 10, 11, 12, 13}));
    EXPECT_EQ(first.FirstPairKeys(), (std::array<int32_t, 2>{2, 10}));
    EXPECT_EQ(first.SecondPairKeys(), (std::array<int32_t, 2>{2, 12}));
    // An unknown owner gives an empty row, whose keys read as 0.
    const normal_skill none = normal_skill::OfOwner(skills, 6);
    EXPECT_EQ(none.TwelveSlotKeys(), (std::array<int32_t, 12>{}));

    auto kind = [](int32_t id, int32_t group, int32_t k) {
        masterdata::normal_skill_type_groupT t;
        t.Id = id, t.GroupKey = group, t.Kind = k;
        return t;
    };
    const auto groups = t10::Rows<normal_skill_type_group>({kind(1, 0, 4), kind(2, 2, 7), kind(3, 0, 1), kind(4, 2, 3)});
    // Key 0 is an ordinary group number here, so an unknown owner still gets the kinds of group 0.
    // They come in table order, 4 before 1, not sorted.
    EXPECT_EQ(normal_skill_type_group::Kinds(groups, none.FirstPairKeys()[0]), (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(normal_skill_type_group::Kinds(groups, 2), (std::vector<int32_t>{7, 3}));
    EXPECT_TRUE(normal_skill_type_group::Kinds(groups, 9).empty());
}

TEST(AffectionData, AnAbsentInitialValueIsZeroAndALaterDuplicateWinsKeyLookups) {
    auto chara = [](int32_t id, int64_t scene, int32_t initial) {
        masterdata::AffectionDataT t;
        t.CharaId = id, t.SceneName = scene, t.InitialValue = initial;
        return t;
    };
    auto dir = mdtest::DataFolder();
    // FlatBuffers does not store a field equal to its default, so the 0 of row 1 is read back as
    // an absent field. Key 2 is used twice on purpose.
    auto host = t10::Host({t10::Table<AffectionData>(dir, {chara(1, 30001, 0), chara(2, 30002, 40), chara(2, 30009, 60)})});
    const auto all = host->GetAll<AffectionData>();
    ASSERT_TRUE(all);
    // The full list keeps both rows of key 2; only the lookup by key settles on one, the later
    // with 60.
    EXPECT_EQ(all->size(), 3u);
    EXPECT_EQ(host->Get<AffectionData>(1)->InitialValue(), 0);
    EXPECT_EQ(host->Get<AffectionData>(2)->InitialValue(), 60);
    // The scene name is stored as a number and turned into decimal text when read.
    EXPECT_EQ(host->Get<AffectionData>(1).SceneObjectName(), "30001");
}

TEST(EnemyGroup, TheGroupQueryAnswersItsRowsInTableOrder) {
    auto row = [](int32_t id, int32_t group) {
        masterdata::EnemyGroupT t;
        t.Id = id, t.GroupId = group;
        return t;
    };
    auto dir = mdtest::DataFolder();
    // Row Id 2 belongs to group 1, so a query that matched Ids by mistake would return the wrong
    // row.
    auto host = t10::Host({t10::Table<EnemyGroup>(dir, {row(1, 2), row(2, 1), row(3, 2)})});
    const auto group = EnemyGroup::OfGroup(*host, 2);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->Id(), 1);
    EXPECT_EQ(group[1]->Id(), 3);
    EXPECT_TRUE(EnemyGroup::OfGroup(*host, 5).empty());
}
