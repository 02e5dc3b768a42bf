/*
 * Tests the special skill tables and the weighted reel table, YakuData. The skill tests cover
 * which rows are listed, how number text is parsed and how a skill finds its type marks in a
 * second table. The reel tests follow the steps of a draw: a row is picked by weight, its kind
 * decides the faces, and the kind also decides the change of money. Where chance is involved the
 * generator is seeded first or replaced by a script, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Fixture.h"
#include "engine/math/Random.h"
#include "masterdata/tables/YakuData.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"

using namespace orvane;

namespace {

// An empty number is packed as no field at all, which a test below relies on.
masterdata::special_skillT Skill(int32_t id, int32_t order, int32_t group = 0, std::string number = {}) {
    masterdata::special_skillT t;
    t.Id = id, t.ListOrder = order, t.TypeGroup = group, t.NumberText = std::move(number);
    return t;
}

// The kind is taken as a plain integer so that a test can also build a row with an unusual kind
// such as -1.
masterdata::YakuDataT YakuRow(int32_t id, int32_t kind, int32_t weight, int32_t face3 = 0) {
    masterdata::YakuDataT t;
    t.Id = id, t.Kind = static_cast<YakuKind>(kind), t.Weight = weight, t.Face1 = 1, t.Face2 = 2, t.Face3 = face3;
    return t;
}

}  // namespace

TEST(special_skill, ListHoldsPositiveOrdersAscendingOnePerValue) {
    const auto skills =
        t11::Rows<special_skill>({Skill(1, 3), Skill(2, 0), Skill(3, 1), Skill(4, -2), Skill(5, 3), Skill(6, 2)});
    std::vector<int32_t> ids;
    for (const auto& s : special_skill::Listed(skills)) ids.push_back(s->Id());
    // Orders 0 and -2 are left out. Rows 1 and 5 both have order 3, and the earlier row is kept,
    // so orders 1, 2, 3 give rows 3, 6, 1.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 6, 1}));
    EXPECT_EQ(skills[1]->Id(), 2);  // unlisted rows stay rows of the table
}

// The whole text must be a number, apart from spaces around it and a single sign; 12x gives 0, not
// 12. A value one above the int32_t maximum also gives 0 and is not clamped. The minimum is
// written as a subtraction because 2147483648 does not fit in an int.
TEST(special_skill, NumberTextParsesAsInt32OrZero) {
    const std::pair<const char*, int32_t> cases[] = {
        {"120", 120}, {"-7", -7}, {"+5", 5},         {" 42 ", 42}, {"abc", 0},
        {"12x", 0},   {"", 0},    {"2147483648", 0}, {"+-1", 0},   {"-2147483648", -2147483647 - 1}};
    for (auto [text, value] : cases) {
        EXPECT_EQ(t11::Rows<special_skill>({Skill(1, 1, 0, text)})[0].Number(), value) << text;
    }
    const auto absent = t11::Rows<special_skill>({Skill(1, 1)})[0];
    EXPECT_EQ(absent.Number(), 0);
    EXPECT_EQ(absent->NumberText(), nullptr);  // absent, not empty
    EXPECT_EQ(absent->NameKey(), nullptr);
}

TEST(special_skill, TypeMarksComeFromTheGroupRowsInTableOrder) {
    auto mark = [](int32_t id, int32_t group, int32_t icon) {
        masterdata::special_skill_type_groupT t;
        t.Id = id, t.GroupId = group, t.TypeIcon = icon;
        return t;
    };
    const auto groups =
        t11::Rows<special_skill_type_group>({mark(1, 2, 3), mark(2, 1, 1), mark(3, 2, 0), mark(4, 2, 5)});
    const auto skills = t11::Rows<special_skill>({Skill(1, 1, 2), Skill(2, 1, 1), Skill(3, 1, 9)});
    // Group 2 owns rows 1, 3 and 4 with icons 3, 0 and 5. The icon 0 becomes NoIcon instead of
    // being skipped, so the marks after it keep their places.
    EXPECT_EQ(skills[0].TypeMarks(groups), (std::vector<int32_t>{3, special_skill_type_group::NoIcon, 5}));
    EXPECT_EQ(skills[1].TypeMarks(groups), (std::vector<int32_t>{1}));
    EXPECT_TRUE(skills[2].TypeMarks(groups).empty());
    EXPECT_TRUE(skills[1].UsesFirstSuffix());
    EXPECT_FALSE(skills[0].UsesFirstSuffix());
}

TEST(YakuData, PickWalksTheRunningSumOfWeightsWithBonuses) {
    const auto rows = t11::Rows<YakuData>({YakuRow(1, 0, 1), YakuRow(2, 1, 0), YakuRow(3, 2, 3)});
    // Returns 0 when no row was picked, which cannot be confused with a result because the ids
    // here start at 1.
    auto picked = [&](const YakuData::Bonus& bonus, int64_t r) {
        const YakuData row = YakuData::Pick(rows, bonus, r);
        return row.HasBuffer() ? row->Id() : 0;
    };
    // The weights 1, 0 and 3 give row 1 the value 0 and row 3 the values 1 to 3. Row 2 covers no
    // value, so it can never be picked without a bonus.
    EXPECT_EQ(YakuData::TotalWeight(rows, {}), 4);
    EXPECT_EQ(picked({}, 0), 1);
    EXPECT_EQ(picked({}, 1), 3);
    EXPECT_EQ(picked({}, 2), 3);
    EXPECT_EQ(picked({}, 3), 3);
    EXPECT_EQ(picked({}, 4), 0);  // past the last row

    // The bonus lifts the row of kind 1 from weight 0 to 5. The sums become 1, 6 and 9, so row 2
    // now covers 1 to 5 and row 3 starts at 6.
    const YakuData::Bonus bonus{{1, 5}};
    for (int64_t r = 1; r <= 5; ++r) EXPECT_EQ(picked(bonus, r), 2) << r;
    EXPECT_EQ(picked(bonus, 6), 3);
    // Weight 3 with a bonus of -10 would be -7. Counted as 0 it leaves a total of 1, so the value
    // 1 is already past the end.
    EXPECT_EQ(picked({{2, -10}}, 1), 0);  // a negative weight counts as 0

    const auto zero = t11::Rows<YakuData>({YakuRow(1, 0, 0), YakuRow(2, 1, 0)});
    EXPECT_EQ(YakuData::TotalWeight(zero, {}), 0);
    // With a total of 0 there is nothing to draw from, and the result is a row without a buffer,
    // the same as for an empty table.
    EXPECT_FALSE(YakuData::Draw(zero, {}).HasBuffer());
    EXPECT_FALSE(YakuData::Draw({}, {}).HasBuffer());
}

TEST(YakuData, DrawNeverPicksAZeroWeightRowAndSumsBeyondInt32) {
    const auto rows = t11::Rows<YakuData>({YakuRow(1, 0, 2147483647), YakuRow(2, 1, 0), YakuRow(3, 2, 2147483647)});
    // The sum is 4294967294, so the total has to be 64 bits wide. The expected value is widened
    // before the multiplication for the same reason.
    EXPECT_EQ(YakuData::TotalWeight(rows, {}), int64_t{2} * 2147483647);
    engine::Random::InitState(3);
    std::set<int32_t> drawn;
    for (int i = 0; i < 64; ++i) drawn.insert(YakuData::Draw(rows, {})->Id());
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 3}));
}

TEST(YakuData, FacesAndMoneyChangeByKind) {
    const auto rows = t11::Rows<YakuData>({YakuRow(1, 0, 1, 3), YakuRow(2, 3, 1, 3), YakuRow(3, 4, 1, 6), YakuRow(4, 5, 1),
                                           YakuRow(5, 6, 1), YakuRow(6, 7, 1), YakuRow(7, -1, 1)});
    engine::Random::InitState(11);
    EXPECT_EQ(rows[0].Faces(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(rows[1].Faces(), (std::vector<int32_t>{1, 2, 3}));
    // Repeats because these faces are random. Row 3 doubles one face that must differ from its
    // stored third face, 6, which leaves 1 to 5.
    for (int i = 0; i < 100; ++i) {
        const auto pair = rows[2].Faces();
        ASSERT_EQ(pair.size(), 3u);
        EXPECT_EQ(pair[0], pair[1]);
        EXPECT_GE(pair[0], 1);
        EXPECT_LE(pair[0], 5);
        EXPECT_EQ(pair[2], 6);

        auto loose = rows[3].Faces();
        ASSERT_EQ(loose.size(), 3u);
        EXPECT_TRUE(loose[0] != loose[1] && loose[0] != loose[2] && loose[1] != loose[2]);
        // Sorting first catches a run in any order, such as 3, 1, 2.
        std::sort(loose.begin(), loose.end());
        EXPECT_NE(loose, (std::vector<int32_t>{1, 2, 3}));
        EXPECT_NE(loose, (std::vector<int32_t>{4, 5, 6}));
        for (int32_t f : rows[4].Faces()) EXPECT_TRUE(f >= 1 && f <= 6);
    }
    // Redraws while the faces repeat or form a run: a scripted source shows the redraws.
    std::vector<int32_t> script{2, 2, 5, 3, 1, 2, 6, 1, 3};
    size_t next = 0;
    EXPECT_EQ(rows[3].Faces([&] { return script[next++]; }), (std::vector<int32_t>{6, 1, 3}));
    EXPECT_EQ(next, 9u);
    next = 0;
    // The lambda refers to script and next, so both must be set anew before the call. The two
    // sixes equal the stored third face and are refused, and 4 becomes the pair.
    script = {6, 6, 4};
    EXPECT_EQ(rows[2].Faces([&] { return script[next++]; }), (std::vector<int32_t>{4, 4, 6}));
    EXPECT_TRUE(rows[5].Faces().empty());
    EXPECT_TRUE(rows[6].Faces().empty());

    // One entry per row for a stake of 10: six times the stake for the first, and no change for
    // kinds 7 and -1, which have no faces either.
    const int64_t expected[] = {60, -20, 20, -10, -10, 0, 0};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].MoneyChange(10), expected[i]) << i;
    EXPECT_EQ(rows[0].MoneyChange(2147483647), int64_t{6} * 2147483647);
}
