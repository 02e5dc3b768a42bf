// The skill tables of the controlled character: twelve categories with summed attack powers, shared
// groups and fixed sequences, the two-category characters 7 and 8 without a special skill, missing
// clips and unreadable cues adding nothing, and the special skill's sequence per input device.
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/pages/SpecialSkillTable.h"

#include "input/InputHub.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/normal_skill_type_group.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"

#include "src/ui/info/pages/PagesFixture.h"

#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"

#include <gtest/gtest.h>

namespace skill_tables_test {

using namespace pagestest;
using B = ComboButton;

// Character 1 and 7 and 8 rows; group key 90 (categories 7 and 8) has groups 4 and 5.
Ref<MasterDataHost> SkillHost() {
    // Builds one skill row each for characters 1, 7 and 8, all with the same group keys. The tests
    // tie the keys to entries: GroupKey2 feeds the first category, GroupKey3 the second and
    // GroupKey9 both the seventh and eighth, while GroupKey10 and GroupKey12 feed the second entry
    // of characters 7 and 8.
    std::vector<masterdata::normal_skillT> skills(3);
    int32_t owner = 0;
    for (auto* row : {&skills[0], &skills[1], &skills[2]}) {
        row->Id = ++owner;
        row->GroupKey2 = 20, row->GroupKey3 = 30, row->GroupKey9 = 90, row->GroupKey10 = 100, row->GroupKey12 = 120;
    }
    skills[0].OwnerId = 1, skills[1].OwnerId = 7, skills[2].OwnerId = 8;
    std::vector<masterdata::normal_skill_type_groupT> groups;
    // The two rows of key 90 are kept apart by the row of key 30, so collecting {4, 5} cannot
    // depend on the rows of a group being adjacent.
    for (auto [key, kind] : std::vector<std::pair<int32_t, int32_t>>{{20, 1}, {90, 4}, {30, 2}, {90, 5}, {100, 6}, {120, 7}}) {
        masterdata::normal_skill_type_groupT g;
        g.Id = static_cast<int32_t>(groups.size()) + 1, g.GroupKey = key, g.Kind = kind;
        groups.push_back(g);
    }
    masterdata::special_skillT special;
    // TypeGroup 3 matches the GroupId of both marks below, which is how weapon 30 comes to show
    // the icons 2 and 5.
    special.Id = 30, special.NameKey = "Slash", special.SubText = "SlashDetail", special.TypeGroup = 3,
    special.NumberText = "120";
    std::vector<masterdata::special_skill_type_groupT> marks(2);
    marks[0].Id = 1, marks[0].GroupId = 3, marks[0].TypeIcon = 2;
    marks[1].Id = 2, marks[1].GroupId = 3, marks[1].TypeIcon = 5;
    const auto dir = mdtest::DataFolder();
    return t10::Host({t10::Table<normal_skill>(dir, skills), t10::Table<normal_skill_type_group>(dir, groups),
                      t10::Table<special_skill>(dir, {special}), t10::Table<special_skill_type_group>(dir, marks)});
}

class SkillTablesTest : public ::testing::Test {
protected:
    // The current device is global state, so it is cleared to keep one test's keyboard or gamepad
    // from choosing the button sequence in another.
    void TearDown() override { InputHub::SetCurrentDevice(nullptr); }
    Ref<MasterDataHost> host = SkillHost();
};

TEST_F(SkillTablesTest, TwelveCategoriesSumTheirAttackEventsAndShareTheFieldOfCategoriesSevenAndEight) {
    PlayerRig rig(1);
    // The three cues sum to 1.75 and the expected text is "17.5", so a cue value of 1.0 counts as
    // 10 points of power.
    rig.SetClip("NormalAttack01", {1.0f, 0.5f, 0.25f});
    rig.SetClip("NormalAttack02", {1.0f});
    // An unreadable cue and an event of another name add nothing.
    rig.clips.back()->set_events([] {
        // Only the first event should count, giving "10". If the event name were ignored, the
        // sound cue's 3.0 would raise the text to "40".
        std::vector<AnimationEvent> events(3);
        events[0].functionName = "OnHitCueEvent", events[0].stringParameter = R"({"floatA": 1.0})";
        events[1].functionName = "OnHitCueEvent", events[1].stringParameter = "not a cue", events[1].normalizedTime = 0.5f;
        events[2].functionName = "OnSoundCueEvent", events[2].stringParameter = R"({"floatA": 3.0})";
        return events;
    }());
    NormalSkillTable table;
    table.Setup(rig.status);

    ASSERT_EQ(table.Entries.size(), 12u);
    EXPECT_EQ(table.Entries[0].Label, "1");
    EXPECT_EQ(table.Entries[11].Label, "12");
    EXPECT_EQ(table.Entries[0].ValueText, "17.5");
    EXPECT_EQ(table.Entries[1].ValueText, "10");
    // Missing clips give their own category no power; later categories keep theirs.
    for (size_t k = 2; k < 12; ++k) EXPECT_EQ(table.Entries[k].ValueText, NormalSkillTable::NoPowerText) << k;
    EXPECT_EQ(table.Entries[0].GroupIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(table.Entries[1].GroupIds, (std::vector<int32_t>{2}));
    // Categories seven and eight read the same key, 90, so both list both of its groups.
    EXPECT_EQ(table.Entries[6].GroupIds, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(table.Entries[7].GroupIds, (std::vector<int32_t>{4, 5}));
    // Button sequences are fixed per category: the sixth is three attacks followed by a special,
    // the eighth two specials.
    EXPECT_EQ(table.Entries[5].Buttons, (std::vector<B>{B::Attack, B::Attack, B::Attack, B::Special}));
    EXPECT_EQ(table.Entries[7].Buttons, (std::vector<B>{B::Special, B::Special}));
    EXPECT_FALSE(table.Entries[0].DescriptionKey);

    // A rebuild replaces the entries.
    table.Setup(rig.status);
    // Appending instead of replacing would give 24 entries here.
    EXPECT_EQ(table.Entries.size(), 12u);
}

// Both characters follow the same rules and differ only in clip names, second label and second
// group, so the cases run through one loop with a new rig each time.
TEST_F(SkillTablesTest, CharactersSevenAndEightHaveTwoCategoriesCountingTheFirstEventAndNoSpecialSkill) {
    struct Case {
        int64_t id;
        std::string clipA, clipB, labelB;
        int32_t groupB;
    };
    for (const Case& c : {Case{7, "NormalAttackA7", "NormalAttackB7", "NormalSkillB7", 6},
                          Case{8, "NormalAttackA8", "NormalAttackB8", "NormalSkillB8", 7}}) {
        PlayerRig rig(c.id);
        // Weapon 30 does have a special skill row, so the empty special table at the end of the
        // loop is due to the character and not to a missing row.
        rig.SetWeapon(30);
        // Only the first clip is supplied. Its power is expected as "10" and not the summed
        // "17.5", because these characters count just the first event; the second entry has no
        // clip and shows the text for no power.
        rig.SetClip(c.clipA, {1.0f, 0.5f, 0.25f});
        NormalSkillTable table;
        table.Setup(rig.status);
        ASSERT_EQ(table.Entries.size(), 2u) << c.id;
        EXPECT_EQ(table.Entries[0].Label, NormalSkillTable::TwoCategoryLabelA);
        EXPECT_EQ(table.Entries[1].Label, c.labelB);
        EXPECT_EQ(table.Entries[0].ValueText, "10");
        EXPECT_EQ(table.Entries[1].ValueText, NormalSkillTable::NoPowerText);
        EXPECT_EQ(table.Entries[0].GroupIds, (std::vector<int32_t>{1}));
        // The group differs by character: 7 gets kind 6 through key 100, and 8 gets kind 7 through
        // key 120.
        EXPECT_EQ(table.Entries[1].GroupIds, (std::vector<int32_t>{c.groupB}));
        EXPECT_EQ(table.Entries[0].Buttons, (std::vector<B>{B::Attack}));
        EXPECT_EQ(table.Entries[1].Buttons, (std::vector<B>{B::Attack}));

        SpecialSkillTable special(rig.status);
        special.Setup();
        EXPECT_TRUE(special.Entries.empty()) << c.id;
    }
}

TEST_F(SkillTablesTest, TheSpecialSkillOfTheWeaponTakesTheSequenceOfTheDeviceAtEachSetup) {
    PlayerRig rig(1);
    rig.SetWeapon(30);
    InputHub::SetCurrentDevice(inputsys::InputSystem::AddDevice<inputsys::Keyboard>());
    SpecialSkillTable table(rig.status);
    table.Setup();
    ASSERT_EQ(table.Entries.size(), 1u);
    // This reference points into Entries, which a later Setup rebuilds, so the checks after the
    // device change index the table again instead of using it.
    const SkillEntry& entry = table.Entries[0];
    EXPECT_EQ(entry.Label, "Slash");
    EXPECT_EQ(entry.ValueText, "120");
    EXPECT_EQ(entry.DescriptionKey, "SlashDetail");
    // Both marks of type group 3 are listed, in the order of their rows.
    EXPECT_EQ(entry.GroupIds, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(entry.Buttons, (std::vector<B>{B::Attack, B::Special}));

    InputHub::SetCurrentDevice(inputsys::InputSystem::AddDevice<inputsys::Gamepad>());
    EXPECT_EQ(table.Entries[0].Buttons, (std::vector<B>{B::Attack, B::Special}));  // chosen at build time
    // Setup is what picks up the gamepad: the sequence changes from attack and special to special
    // and modifier, and the entry is replaced rather than added to.
    table.Setup();
    ASSERT_EQ(table.Entries.size(), 1u);
    EXPECT_EQ(table.Entries[0].Buttons, (std::vector<B>{B::Special, B::Modifier}));

    // A weapon without a special skill row gets empty texts.
    rig.SetWeapon(99);
    table.Setup();
    // The entry itself remains with blank fields, unlike characters 7 and 8, for whom no entry is
    // made at all.
    ASSERT_EQ(table.Entries.size(), 1u);
    EXPECT_EQ(table.Entries[0].Label, "");
    EXPECT_EQ(table.Entries[0].ValueText, "");
    EXPECT_TRUE(table.Entries[0].GroupIds.empty());
}

// Both tables are given an empty status throughout. The first half runs with no rig in the scene
// and the second with a rig present, and neither may produce an entry.
TEST_F(SkillTablesTest, WithoutAPlayerControllerOrACharacterNothingIsBuilt) {
    NormalSkillTable normal;
    normal.Setup({});
    SpecialSkillTable special({});
    special.Setup();
    EXPECT_TRUE(normal.Entries.empty());
    EXPECT_TRUE(special.Entries.empty());

    PlayerRig rig(1, false);
    normal.Setup({});
    special.Setup();
    EXPECT_TRUE(normal.Entries.empty());
    EXPECT_TRUE(special.Entries.empty());
}

}  // namespace skill_tables_test
