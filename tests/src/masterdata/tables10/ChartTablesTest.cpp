/*
 * Checks the chart's flag rules on small rows held in memory: when a key opens, when a glow set
 * holds, when a location is reachable, and how a unit turns the first two into one state. The flag
 * store is a plain function from a key's text to a bool, so a test decides the outcome by naming
 * the flags that are set. Rows keep the order in which they are listed, and that order matters,
 * because a chained row is combined with what came before it. The last test also covers the words
 * derived from a unit's period number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Fixture.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/tables/ChartUnitData.h"

using namespace orvane;

namespace {

// Builds a native row for the three flag tables, which share these four fields. Chain does not
// mean the same in each: in the opening table it starts a new term, in the current location table
// it turns the row's OR into an AND.
template <class Native>
Native Flag(int32_t id, int32_t key, int32_t flag, bool chain = false) {
    Native t;
    t.Id = id, t.Key = key, t.Flag = flag, t.Chain = chain;
    return t;
}

// A flag store holding the given flags.
ChartFlagTest SetFlags(std::set<int32_t> flags) {
    // The set is captured by value because the parameter is gone when the returned function runs.
    // The key is copied into a string since std::stoi takes no string_view; text that is not a
    // number would throw.
    return [flags](std::string_view key) { return flags.contains(std::stoi(std::string(key))); };
}

}  // namespace

TEST(ChartTables, OpeningTermsStartAtTheFirstRowAndAtEveryChainedRow) {
    using N = masterdata::ChartOpeningFlagsT;
    // Key 1 reads as (5 or 6) and 7: the unchained rows form one term and the chained row opens a
    // second. Key 2 has a lone negative flag, key 3 a negative flag beside 8.
    const auto rows = t10::Rows<ChartOpeningFlags>({Flag<N>(1, 1, 5), Flag<N>(2, 1, 6), Flag<N>(3, 1, 7, true),
                                                    Flag<N>(4, 2, -1), Flag<N>(5, 3, -1), Flag<N>(6, 3, 8)});
    // Flag 7 alone leaves the first term unmet, and 5 with 6 leaves the second unmet, so neither
    // opens the key.
    const std::pair<std::set<int32_t>, bool> cases[] = {
        {{5, 7}, true}, {{6, 7}, true}, {{5, 6, 7}, true}, {{7}, false}, {{5, 6}, false}, {{}, false}};
    for (const auto& [flags, open] : cases) EXPECT_EQ(ChartOpeningFlags::IsOpen(rows, 1, SetFlags(flags)), open);

    // A negative flag opens a key only as its sole row. In key 3 the -1 row contributes nothing,
    // so flag 8 decides.
    EXPECT_TRUE(ChartOpeningFlags::IsOpen(rows, 2, SetFlags({})));    // only row, negative flag
    EXPECT_FALSE(ChartOpeningFlags::IsOpen(rows, 3, SetFlags({})));   // a negative flag among others
    EXPECT_TRUE(ChartOpeningFlags::IsOpen(rows, 3, SetFlags({8})));
    EXPECT_FALSE(ChartOpeningFlags::IsOpen(rows, 9, SetFlags({5, 6, 7})));  // no rows
}

TEST(ChartTables, GlowingSetsHoldByAllOrAny) {
    using N = masterdata::ChartGlowingFlagsT;
    const auto rows = t10::Rows<ChartGlowingFlags>({Flag<N>(1, 1, 11), Flag<N>(2, 1, 12, true), Flag<N>(3, 2, 13)});
    // The bool selects the form: true wants the flags of all rows of the key, false is content
    // with one.
    EXPECT_TRUE(ChartGlowingFlags::Holds(rows, 1, true, SetFlags({11, 12})));
    EXPECT_FALSE(ChartGlowingFlags::Holds(rows, 1, true, SetFlags({11})));
    EXPECT_TRUE(ChartGlowingFlags::Holds(rows, 1, false, SetFlags({12})));
    EXPECT_FALSE(ChartGlowingFlags::Holds(rows, 1, false, SetFlags({13})));
    // This edge case reaches the unit state: a glow key without rows makes a unit glow if its form
    // is "all".
    EXPECT_TRUE(ChartGlowingFlags::Holds(rows, 5, true, SetFlags({})));   // no rows: all holds
    EXPECT_FALSE(ChartGlowingFlags::Holds(rows, 5, false, SetFlags({})));  // any does not
}

TEST(ChartTables, CurrentLocationFoldsRowsByOrAndAndFromFalse) {
    using N = masterdata::ChartCurrentLocationFlagsT;
    // The fold starts at false and goes in table order. Key 10 is (false or 1) and 2; key 20 is
    // (false and 3) or 4; key 30 is false and 5, which no flag can make true.
    const auto rows = t10::Rows<ChartCurrentLocationFlags>(
        {Flag<N>(1, 10, 1), Flag<N>(2, 10, 2, true), Flag<N>(3, 20, 3, true), Flag<N>(4, 20, 4), Flag<N>(5, 30, 5, true)});
    EXPECT_TRUE(ChartCurrentLocationFlags::IsReachable(rows, 10, SetFlags({1, 2})));
    EXPECT_FALSE(ChartCurrentLocationFlags::IsReachable(rows, 10, SetFlags({1})));
    EXPECT_FALSE(ChartCurrentLocationFlags::IsReachable(rows, 30, SetFlags({5})));  // false and anything
    EXPECT_TRUE(ChartCurrentLocationFlags::IsReachable(rows, 20, SetFlags({4})));
    EXPECT_FALSE(ChartCurrentLocationFlags::IsReachable(rows, 40, SetFlags({1, 2, 3, 4, 5})));

    // The store is asked only where the answer can change the result.
    std::vector<std::string> asked;
    // Records the questions in the order they are asked; asked is captured by reference and has to
    // outlive the calls.
    const ChartFlagTest counting = [&asked](std::string_view key) {
        asked.emplace_back(key);
        return key == "3" || key == "4";
    };
    EXPECT_TRUE(ChartCurrentLocationFlags::IsReachable(rows, 20, counting));
    // Flag 3 would answer yes, but false and 3 stays false, so only 4 is asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"4"})) << "an AND on false and an OR on true skip the store";
}

TEST(ChartTables, UnitStatesAndPeriodWords) {
    auto unit = [](int32_t id, int32_t opening, int32_t a, bool allA, int32_t b, bool allB, int32_t period = 0) {
        masterdata::ChartUnitDataT t;
        t.Id = id, t.OpeningKey = opening, t.GlowKeyA = a, t.GlowAllA = allA, t.GlowKeyB = b, t.GlowAllB = allB;
        t.Period = period;
        return t;
    };
    using O = masterdata::ChartOpeningFlagsT;
    using G = masterdata::ChartGlowingFlagsT;
    // Opening key 1 needs flag 1, glow key 1 flag 11 and glow key 2 flag 12. Opening key 2 has no
    // rows, so units 2 and 3 never open.
    const auto opening = t10::Rows<ChartOpeningFlags>({Flag<O>(1, 1, 1)});
    const auto glowing = t10::Rows<ChartGlowingFlags>({Flag<G>(1, 1, 11), Flag<G>(2, 2, 12)});
    const auto units = t10::Rows<ChartUnitData>({unit(1, 1, 1, false, 2, false), unit(2, 2, 0, false, 0, false),
                                                 unit(3, 2, 0, true, 2, false)});
    EXPECT_EQ(units[0].State(opening, glowing, SetFlags({1})), ChartUnitData::StateOpen);
    EXPECT_EQ(units[0].State(opening, glowing, SetFlags({11})), ChartUnitData::StateGlowA);
    EXPECT_EQ(units[0].State(opening, glowing, SetFlags({12})), ChartUnitData::StateGlowB);
    EXPECT_EQ(units[0].State(opening, glowing, SetFlags({})), ChartUnitData::StatePlain);
    // Both flags are set, but unit 2 names glow key 0, which has no rows, and the "any" form fails
    // on none.
    EXPECT_EQ(units[1].State(opening, glowing, SetFlags({11, 12})), ChartUnitData::StatePlain);
    // Only key B is positive, yet set A (key 0, no rows, all-form) is tested first and holds.
    EXPECT_EQ(units[2].State(opening, glowing, SetFlags({})), ChartUnitData::StateGlowA);

    // The pairs fit (period - 1) / 2 with truncating division, and Odd is the period's parity: 14
    // gives 13 / 2 = 6, 3 gives 1, and 0 gives -1 / 2 = 0.
    const std::tuple<int32_t, int32_t, bool> words[] = {{0, 0, false}, {1, 0, true},  {2, 0, false},
                                                        {3, 1, true},  {4, 1, false}, {14, 6, false}};
    for (auto [period, word, odd] : words) {
        // The row vector is a temporary that ends with this statement, so the result has to hold
        // its own numbers.
        const auto part = t10::Rows<ChartUnitData>({unit(1, 0, 0, false, 0, false, period)})[0].PeriodWord();
        ASSERT_TRUE(part) << period;
        EXPECT_EQ(part->Word, word) << period;
        EXPECT_EQ(part->Odd, odd) << period;
    }
    // Words exist for 0 to 14. Periods 15 and 16 have an ending instead, and numbers outside 0 to
    // 16 have neither.
    for (int32_t period : {15, 16, -1, 17}) {
        const auto row = t10::Rows<ChartUnitData>({unit(1, 0, 0, false, 0, false, period)})[0];
        EXPECT_FALSE(row.PeriodWord()) << period;
        EXPECT_EQ(row.HasPeriodEnding(), period == 15 || period == 16) << period;
    }
}
