/*
 * Checks quest lists, step texts, reward lines, soul skill rewards and quest characters. Rules
 * over a single table get row vectors from t8::Rows, while reward lines and body numbers join
 * several tables and go through a host that reads from the data folder. Progress is not part of
 * the tables: the tests pass it in as predicates over quest ids or flag names. A search without a
 * result gives -1, an empty text or an empty list, depending on the rule.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Fixtures.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestChara.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/QuestEventlist.h"
#include "masterdata/tables/QuestRewardData.h"
#include "masterdata/tables/QuestRewardSoulSkillData.h"

using namespace orvane;
using t8::Native;

namespace {

Native<QuestData> Quest(int32_t id, const char* character, int32_t sortOrder) {
    Native<QuestData> q;
    q.Id = id;
    q.CharacterKey = character;
    q.SortOrder = sortOrder;
    return q;
}

// The flag name serves twice: CurrentStep hands it both to the test for held steps and to the test
// for an existing text.
Native<QuestEventlist> Step(int32_t id, int32_t quest, const char* flag) {
    Native<QuestEventlist> s;
    s.Id = id;
    s.QuestId = quest;
    s.FlagName = flag;
    return s;
}

Native<QuestRewardData> Reward(int32_t id, int32_t quest, int32_t item, int32_t count) {
    Native<QuestRewardData> r;
    r.Id = id;
    r.QuestId = quest;
    r.ItemId = item;
    r.Count = count;
    return r;
}

}  // namespace

TEST(QuestTables, ListsSortStablyAndTheTrackerFindsACharactersQuests) {
    const auto quests = t8::Rows<QuestData>({Quest(1, "ann", 20), Quest(2, "bo", 10), Quest(3, "ann", 20),
                                             Quest(4, "ann", 5)});
    std::vector<int32_t> order;
    for (const auto& q : QuestData::Sorted(quests)) order.push_back(q->Id());
    // Quests 1 and 3 share the order 20 and must keep their table order, which only a stable sort
    // guarantees.
    EXPECT_EQ(order, (std::vector<int32_t>{4, 2, 1, 3}));

    const std::set<int32_t> taken{1};
    const auto isTaken = [&](int32_t id) { return taken.count(id) > 0; };
    // The search follows the table, not SortOrder: quest 1 is taken, so quest 3 is next, although
    // quest 4 would sort first. QuestOf below ignores the taken state and gives 1.
    EXPECT_EQ(QuestData::OpenQuestOf(quests, "ann", isTaken), 3);
    EXPECT_EQ(QuestData::OpenQuestOf(quests, "cy", isTaken), -1);
    EXPECT_EQ(QuestData::QuestOf(quests, "ann"), 1);
    EXPECT_EQ(QuestData::QuestOf(quests, "cy"), -1);
}

TEST(QuestTables, TheDetailStepIsTheLastHeldStepWithAText) {
    const auto steps = t8::Rows<QuestEventlist>({Step(1, 1, "s1"), Step(2, 1, "s2"), Step(3, 2, "x"), Step(4, 1, "s3"),
                                                 Step(5, 1, "s4")});
    const auto questSteps = QuestEventlist::OfQuest(steps, 1);
    // Step 3 belongs to quest 2 and drops out. The assertion also guards the front() call below
    // against an empty list.
    ASSERT_EQ(questSteps.size(), 4u);
    EXPECT_EQ(QuestEventlist::Text(questSteps.front()->FlagName()), "s1");  // the popup's step

    const auto always = [](std::string_view) { return true; };
    const auto none = [](std::string_view) { return false; };
    const auto heldTwoAndFour = [](std::string_view n) { return n == "s2" || n == "s4"; };
    EXPECT_EQ(QuestEventlist::CurrentStep(questSteps, none, always), "");
    // Step s3 is not held, yet s4 is still found: a gap does not end the search.
    EXPECT_EQ(QuestEventlist::CurrentStep(questSteps, heldTwoAndFour, always), "s4");
    // A held step without a text leaves the previous text in place.
    EXPECT_EQ(QuestEventlist::CurrentStep(questSteps, heldTwoAndFour, [](std::string_view n) { return n != "s4"; }),
              "s2");

    const std::vector<int32_t> snapshot{2, 7};
    // The snapshot holds quest ids. Quest 2 contributes the flag of its one step, and quest 7 has
    // no steps and adds nothing.
    EXPECT_EQ(QuestEventlist::CounterNames(steps, snapshot), (std::vector<std::string>{"x"}));
}

TEST(QuestTables, RewardLinesSkipWhatCannotBeShownAndShowMoneyAsItsWorth) {
    auto dir = mdtest::DataFolder();
    Native<ItemEffectData> money;
    money.Id = 15;
    money.GroupId = 15;
    money.Kind = ItemEffectKind::Money;
    // The worth of one unit is in Value; Amount is not set, so it cannot be the source of the 300
    // expected below.
    money.Value = 100;
    Native<ItemEffectData> herb;
    herb.Id = 1;
    herb.GroupId = 1;
    herb.Kind = ItemEffectKind::Recovery;
    Native<ItemData> coins;
    coins.Id = 10;
    coins.Name = "Coins";
    coins.EffectId = 15;
    Native<ItemData> leaf;
    leaf.Id = 11;
    leaf.Name = "Leaf";
    leaf.EffectId = 1;
    Native<ItemData> orphan;  // its primary effect row is missing
    orphan.Id = 12;
    orphan.EffectId = 99;
    auto host = mdtest::Host(mdtest::Set({mdtest::Catalog(
        "tables", {t8::Table<ItemEffectData>(dir, {money, herb}), t8::Table<ItemData>(dir, {coins, leaf, orphan}),
                   t8::Table<QuestRewardData>(dir, {Reward(1, 1, 11, 2), Reward(2, 1, 10, 3), Reward(3, 1, 11, 0),
                                                    Reward(4, 1, 12, 1), Reward(5, 1, 77, 1), Reward(6, 2, 11, 9)})})}));

    const auto lines = QuestRewardData::Lines(*host, 1);
    // Only reward rows 1 and 2 give lines. Row 3 has count 0, row 4 names an item without a
    // primary effect row, row 5 names an unknown item, and row 6 belongs to another quest.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ItemName, "Leaf");
    EXPECT_EQ(lines[0].Amount, 2);
    EXPECT_EQ(lines[1].ItemName, "Coins");
    // Money is multiplied out, 3 * 100, while the leaf above keeps its plain count of 2.
    EXPECT_EQ(lines[1].Amount, 300);
    // The grant hands every row of the quest on, the one with Count 0 too.
    EXPECT_EQ(QuestRewardData::OfQuest(*host->GetAll<QuestRewardData>(), 1).size(), 5u);
    EXPECT_TRUE(QuestRewardData::Lines(*host, 3).empty());
}

TEST(QuestTables, SoulSkillRewardsOfKindZeroAreNotListedAndAddNothing) {
    Native<QuestRewardSoulSkillData> a;
    a.Id = 1;
    a.QuestId = 4;
    a.SkillKind = 0b0100;
    Native<QuestRewardSoulSkillData> zero;
    zero.Id = 2;
    zero.QuestId = 4;
    const auto rewards = QuestRewardSoulSkillData::OfQuest(t8::Rows<QuestRewardSoulSkillData>({a, zero}), 4);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_TRUE(rewards[0].IsListed());
    EXPECT_FALSE(rewards[1].IsListed());
    // SkillKind is a bit mask merged into the known skills: 0b0001 | 0b0100 = 0b0101.
    EXPECT_EQ(QuestRewardSoulSkillData::Learn(0b0001, rewards), 0b0101);
    // Skipping the first reward leaves only the row of kind 0, which sets no bit.
    EXPECT_EQ(QuestRewardSoulSkillData::Learn(0b0001, std::span(rewards).subspan(1)), 0b0001);
}

TEST(QuestTables, QuestCharactersYieldTheBodiesOfExistingCountersOnce) {
    auto dir = mdtest::DataFolder();
    Native<BodyData> keeper;
    keeper.Id = 100;
    keeper.BodyNumber = 7;
    Native<QuestChara> held;
    held.Id = 1;
    held.FlagNumber = 9001;
    held.BodyId = 100;
    // Copying keeps BodyId 100, so this row leads to an existing body and can only fail by its
    // flag. The next copy keeps flag 9001 and can only fail by its body.
    Native<QuestChara> absent = held;
    absent.Id = 2;
    absent.FlagNumber = 9002;
    Native<QuestChara> noBody = held;
    noBody.Id = 3;
    noBody.BodyId = 555;
    auto host = mdtest::Host(mdtest::Set({mdtest::Catalog(
        "tables", {t8::Table<BodyData>(dir, {keeper}), t8::Table<QuestChara>(dir, {held, absent, noBody})})}));

    // The predicate receives the flag number as decimal text, so it compares with a string.
    const auto numbers = QuestChara::BodyNumbers(*host, [](std::string_view n) { return n == "9001"; });
    // The result holds the BodyNumber of the body row, 7, not the BodyId 100 that refers to it.
    EXPECT_EQ(numbers, (std::vector<int32_t>{7}));
    std::vector<int32_t> list{3, 7};
    // The list already holds 7 and stays as it is; the empty list below receives it.
    QuestChara::AddMissing(list, numbers);
    EXPECT_EQ(list, (std::vector<int32_t>{3, 7}));
    std::vector<int32_t> empty;
    QuestChara::AddMissing(empty, numbers);
    EXPECT_EQ(empty, (std::vector<int32_t>{7}));
}
