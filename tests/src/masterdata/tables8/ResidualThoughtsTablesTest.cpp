/*
 * Checks the rules of the residual-thoughts quests, from target ids and replacement targets to
 * object visibility, steps and sorting. The rules work on row vectors from t8::Rows, and progress
 * enters as predicates over quest ids and counter names, so no host is needed. Row order carries
 * meaning: the last active quest is the current one, and later replacement rows override earlier
 * ones. The replacement test also reads the warning count kept by Debug, which it expects to be 0
 * until a bad key is met.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Fixtures.h"
#include "engine/Engine.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;
using t8::Native;

namespace {

Native<ResidualThoughtsQuestData> Quest(int32_t id, const char* character, const char* object = nullptr,
                                        const char* flag = nullptr) {
    Native<ResidualThoughtsQuestData> q;
    q.Id = id;
    // A null argument leaves its field unset, since a std::string must not be assigned from a null
    // pointer. Quest 2 in the first test relies on this to have no key.
    if (character) q.CharacterKey = character;
    if (object) q.ObjectName = object;
    if (flag) q.FlagName = flag;
    return q;
}

Native<ResidualThoughtsQuestChangeEventChara> Change(int32_t id, int32_t quest, const char* character,
                                                     const char* flag) {
    Native<ResidualThoughtsQuestChangeEventChara> c;
    c.Id = id;
    c.QuestId = quest;
    c.CharacterKey = character;
    c.FlagName = flag;
    return c;
}

}  // namespace

TEST(ResidualThoughtsTables, TheTargetIdIsTheDecimalCharacterKeyOrMinusOne) {
    const auto quests = t8::Rows<ResidualThoughtsQuestData>(
        {Quest(1, "13100010100"), Quest(2, nullptr), Quest(3, "abc"), Quest(4, "12x"), Quest(5, "-4"),
         Quest(6, "99999999999999999999")});
    // The first key does not fit in 32 bits, hence int64_t. A missing key, letters, digits
    // followed by a letter, a negative number and a number beyond 64 bits all give -1.
    const std::vector<int64_t> expected{13100010100, -1, -1, -1, -1, -1};
    for (size_t i = 0; i < quests.size(); ++i) EXPECT_EQ(quests[i].TargetId(), expected[i]) << i;

    auto native = Quest(7, "1");
    native.EntryX = 1;
    native.EntryY = 2;
    native.EntryZ = 3;
    native.TargetZ = -4;
    const auto row = t8::Rows<ResidualThoughtsQuestData>({native})[0];
    EXPECT_EQ(row.EntryPosition(), engine::Vector3(1, 2, 3));
    // Only TargetZ was set, so the other two coordinates read as 0.
    EXPECT_EQ(row.TargetPosition(), engine::Vector3(0, 0, -4));
    EXPECT_EQ(ResidualThoughtsQuestData().EntryPosition(), engine::Vector3(0, 0, 0));
}

TEST(ResidualThoughtsTables, TheCurrentQuestIsTheLastActiveRow) {
    const auto quests = t8::Rows<ResidualThoughtsQuestData>({Quest(1, "1"), Quest(2, "2"), Quest(3, "3")});
    const std::set<int32_t> active{1, 2};
    // Both 1 and 2 are active and the later row wins; quest 3 stands last but is not active.
    EXPECT_EQ(ResidualThoughtsQuestData::Current(quests, [&](int32_t id) { return active.count(id) > 0; })->Id(), 2);
    EXPECT_FALSE(ResidualThoughtsQuestData::Current(quests, [](int32_t) { return false; }).HasBuffer());
}

TEST(ResidualThoughtsTables, ReplacementRowsChangeTheTargetInTableOrder) {
    const auto quest = t8::Rows<ResidualThoughtsQuestData>({Quest(1, "100")})[0];
    const auto changes = t8::Rows<ResidualThoughtsQuestChangeEventChara>(
        {Change(1, 1, "200", "f1"), Change(2, 2, "900", "f1"), Change(3, 1, "300", "f2"), Change(4, 1, "400", "off"),
         Change(5, 1, "bad", "f3")});
    const std::set<std::string> held{"f1", "f2"};
    const auto has = [&](std::string_view n) { return held.count(std::string(n)) > 0; };
    // The target starts at 100, row 1 makes it 200 and row 3 makes it 300. Row 2 belongs to
    // another quest, and the flags of rows 4 and 5 are not held, so the bad key of row 5 causes no
    // warning yet.
    EXPECT_EQ(ResidualThoughtsQuestData::ResolveTarget(quest, changes, has), 300);
    EXPECT_EQ(Debug::CountOf(LogType::Warning), 0u);

    // A held row whose key is no number resets to the quest's own target, with a warning.
    const auto all = [](std::string_view) { return true; };
    // Rows 1, 3 and 4 lead to 400 before row 5 fails, but the result is the quest's own 100, not
    // the last good replacement.
    EXPECT_EQ(ResidualThoughtsQuestData::ResolveTarget(quest, changes, all), 100);
    EXPECT_EQ(Debug::CountOf(LogType::Warning), 1u);
}

TEST(ResidualThoughtsTables, AnObjectShowsFromItsFlagUntilItsQuestIsCleared) {
    const auto quests = t8::Rows<ResidualThoughtsQuestData>(
        {Quest(1, "1", "lamp", "lamp_on"), Quest(2, "2", "lamp", "other"), Quest(3, "3", "door", "door_on")});
    std::set<std::string> totals;
    std::set<int32_t> cleared;
    // The predicates capture the sets by reference, so each insert below changes the progress that
    // the next check sees.
    const auto hasTotal = [&](std::string_view n) { return totals.count(std::string(n)) > 0; };
    const auto isCleared = [&](int32_t id) { return cleared.count(id) > 0; };

    // The door goes through three states: held back before its flag, shown while the flag is set,
    // and held back again once quest 3 is cleared.
    EXPECT_TRUE(ResidualThoughtsQuestData::HoldsBack(quests, "door", hasTotal, isCleared));
    totals.insert("door_on");
    EXPECT_FALSE(ResidualThoughtsQuestData::HoldsBack(quests, "door", hasTotal, isCleared));
    cleared.insert(3);
    EXPECT_TRUE(ResidualThoughtsQuestData::HoldsBack(quests, "door", hasTotal, isCleared));

    // Two rows name the lamp: any row for which the rule holds holds it back; it records the last row.
    totals.insert("lamp_on");
    // Row 1 would now show the lamp, but row 2 still waits for its own flag; only when both are
    // set is the lamp released.
    EXPECT_TRUE(ResidualThoughtsQuestData::HoldsBack(quests, "lamp", hasTotal, isCleared));
    totals.insert("other");
    EXPECT_FALSE(ResidualThoughtsQuestData::HoldsBack(quests, "lamp", hasTotal, isCleared));
    EXPECT_EQ(ResidualThoughtsQuestData::QuestOfObject(quests, "lamp"), 2);
    // No row names the chest, so it has no quest and, as checked next, is not held back either.
    EXPECT_EQ(ResidualThoughtsQuestData::QuestOfObject(quests, "chest"), -1);
    EXPECT_FALSE(ResidualThoughtsQuestData::HoldsBack(quests, "chest", hasTotal, isCleared));
}

TEST(ResidualThoughtsTables, StepsGiveThePopupLineTheDetailStepAndTheResetCounters) {
    Native<ResidualThoughtsQuestEventlist> a;
    a.Id = 1;
    a.QuestId = 1;
    a.FlagName = "a";
    // Copying keeps quest 1 for b; c is then moved to quest 2, so it must appear in neither result
    // for quest 1.
    auto b = a;
    b.Id = 2;
    b.FlagName = "b";
    auto c = a;
    c.Id = 3;
    c.QuestId = 2;
    c.FlagName = "c";
    const auto steps = t8::Rows<ResidualThoughtsQuestEventlist>({a, b, c});
    const auto always = [](std::string_view) { return true; };
    // With every step held and every text present, the last step of the quest is the current one.
    EXPECT_EQ(ResidualThoughtsQuestEventlist::CurrentStep(ResidualThoughtsQuestEventlist::OfQuest(steps, 1), always,
                                                          always),
              "b");
    EXPECT_TRUE(ResidualThoughtsQuestEventlist::OfQuest(steps, 3).empty());  // the popup shows its fixed text
    // The predicate selects quests by id, and the flag names of their steps follow in table order.
    EXPECT_EQ(ResidualThoughtsQuestEventlist::ResetCounters(steps, [](int32_t id) { return id == 1; }),
              (std::vector<std::string>{"a", "b"}));
}

TEST(ResidualThoughtsTables, ListsSortStablyAndTheTrackerSkipsTakenQuests) {
    auto q1 = Quest(1, "5");
    q1.SortOrder = 2;
    auto q2 = Quest(2, "5");
    q2.SortOrder = 1;
    auto q3 = Quest(3, "5");
    q3.SortOrder = 2;
    const auto quests = t8::Rows<ResidualThoughtsQuestData>({q1, q2, q3});
    std::vector<int32_t> order;
    for (const auto& q : ResidualThoughtsQuestData::Sorted(quests)) order.push_back(q->Id());
    // Quests 1 and 3 share the order 2 and keep their table order behind quest 2.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 3}));
    // Quest 1 is the first row with this key but is taken, so the search moves on to quest 2 and
    // stops before quest 3, which is open too.
    EXPECT_EQ(ResidualThoughtsQuestData::OpenQuestOf(quests, "5", [](int32_t id) { return id == 1; }), 2);
}
