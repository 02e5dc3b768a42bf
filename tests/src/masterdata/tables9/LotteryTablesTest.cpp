/*
 * Checks the weighted draws that decide a weapon's rarity and its passive skills.
 * WeightedLottery::Pick walks candidate rows for a given r, and the Draw methods get r from the
 * engine's random generator over the total weight. DrawForWeapon chains them: a rarity, a number
 * row for that rarity, three chance rolls that give a skill count, then one skill for each
 * position up to that count. The generator is shared state, so the tests seed it before each draw
 * they predict, and the order and number of the calls matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixture.h"
#include "engine/math/Random.h"
#include "masterdata/tables/PassiveSkillLottery.h"
#include "masterdata/tables/PassiveSkillNumberLottery.h"
#include "masterdata/tables/RarityLottery.h"
#include "masterdata/tables/WeightedLottery.h"

using namespace orvane;
using engine::Random;

namespace {

// Weapon 5: weights 2, 3, 5 (rarities 1, 2, 3), with weapon 6's rows around them; weapon 7: 0 and 5.
void AddRarities(t9::Tables& tables) {
    // Weapon 6's heavy rows stand before and between those of weapon 5, so counting them by
    // mistake would shift the running sums at once. Weapon 8 has one row of weight 0, for a total
    // of 0.
    tables.Add("RarityLottery", R"([
        {"Id": 1, "WeaponId": 6, "Rarity": 9, "Weight": 100},
        {"Id": 2, "WeaponId": 5, "Rarity": 1, "Weight": 2},
        {"Id": 3, "WeaponId": 5, "Rarity": 2, "Weight": 3},
        {"Id": 4, "WeaponId": 6, "Rarity": 9, "Weight": 100},
        {"Id": 5, "WeaponId": 5, "Rarity": 3, "Weight": 5},
        {"Id": 6, "WeaponId": 7, "Rarity": 1, "Weight": 0},
        {"Id": 7, "WeaponId": 7, "Rarity": 2, "Weight": 5},
        {"Id": 8, "WeaponId": 8, "Rarity": 4, "Weight": 0}])");
}

// Rarity 1 rolls 100, 0, 100 (group 1); rarity 2 rolls 0, 0, 0; group 1 positions 1 and 2 only.
void AddPassives(t9::Tables& tables) {
    // The rarities are needed too, because DrawForWeapon starts with a rarity draw. Number row 2
    // leaves its chances out, so they read as the default 0.
    AddRarities(tables);
    tables
        .Add("PassiveSkillNumberLottery", R"([
            {"Id": 1, "Rarity": 1, "Chance1": 100, "Chance2": 0, "Chance3": 100, "Weight": 1, "SkillGroupId": 1},
            {"Id": 2, "Rarity": 2, "Weight": 1, "SkillGroupId": 1},
            {"Id": 3, "Rarity": 3, "Chance1": 100, "Chance2": 100, "Chance3": 100, "Weight": 1, "SkillGroupId": 1}])")
        .Add("PassiveSkillLottery", R"([
            {"Id": 1, "GroupId": 1, "Position": 1, "SkillId": 4, "Weight": 0},
            {"Id": 2, "GroupId": 2, "Position": 1, "SkillId": 30, "Weight": 50},
            {"Id": 3, "GroupId": 1, "Position": 1, "SkillId": 5, "Weight": 5},
            {"Id": 4, "GroupId": 1, "Position": 2, "SkillId": 7, "Weight": 1}])");
}

}  // namespace

TEST(RarityLottery, TheWalkTakesTheFirstRowWhoseRunningSumReachesR) {
    t9::Tables tables;
    AddRarities(tables);
    const MasterDataHost& host = tables.Host();
    const auto rows = RarityLottery::OfWeapon(host, 5);
    ASSERT_EQ(rows.size(), 3u);  // other weapons' rows never take part
    // The running sums are 2, 5 and 10, and an r equal to a sum still belongs to that row: r = 2
    // gives index 0, r = 3 gives index 1. The last row takes 6 to 9, as r stays below the total of
    // 10.
    const int32_t expected[10] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    for (int32_t r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(WeightedLottery::Pick(rows, &RarityLottery::WeightOf, r), std::optional<size_t>(expected[r]));
    }
    // Weights 0 and 5: r = 0 draws the first row in spite of its weight.
    const auto zeroFirst = RarityLottery::OfWeapon(host, 7);
    EXPECT_EQ(WeightedLottery::Pick(zeroFirst, &RarityLottery::WeightOf, 0), std::optional<size_t>(0));
    for (int32_t r = 1; r < 5; ++r) EXPECT_EQ(WeightedLottery::Pick(zeroFirst, &RarityLottery::WeightOf, r), std::optional<size_t>(1));
    // Without candidates there is no index to return, so the result is empty; check it before
    // using it as an index.
    EXPECT_EQ(WeightedLottery::Pick(std::vector<RarityLottery>(), &RarityLottery::WeightOf, 0), std::nullopt);
}

TEST(RarityLottery, TheDrawUsesTheEngineRangeOverTheTotalWeight) {
    t9::Tables tables;
    AddRarities(tables);
    const MasterDataHost& host = tables.Host();
    const auto rows = RarityLottery::OfWeapon(host, 5);
    for (int32_t seed = 0; seed < 40; ++seed) {
        Random::InitState(seed);
        // Looks ahead at the number the draw will use: the state is saved, one number is taken,
        // and the state is put back. 10 is the total weight of weapon 5, 2 + 3 + 5; another range
        // would give another r.
        const Random::State before = Random::state();
        const int32_t r = Random::Range(0, 10);
        Random::set_state(before);
        EXPECT_EQ(RarityLottery::Draw(host, 5)->Id(), rows[*WeightedLottery::Pick(rows, &RarityLottery::WeightOf, r)]->Id());
    }
    // A single row of weight 0 is drawn (total 0 gives r = 0); a weapon without rows has no outcome.
    EXPECT_EQ(RarityLottery::Draw(host, 8)->Rarity(), 4);
    EXPECT_THROW(RarityLottery::Draw(host, 404), std::logic_error);
}

TEST(WeightedLottery, WeightsBeyondTheDrawRangeAreRefused) {
    t9::Tables tables;
    tables.Add("RarityLottery", R"([{"Id": 1, "WeaponId": 1, "Weight": 2147483647}, {"Id": 2, "WeaponId": 1, "Weight": 1}])");
    // The total is 2147483648, one more than an int32_t can hold. std::out_of_range derives from
    // std::logic_error, so naming it here tells this refusal apart from a draw without rows.
    EXPECT_THROW(RarityLottery::Draw(tables.Host(), 1), std::out_of_range);
}

TEST(PassiveSkillNumberLottery, EachChanceSucceedsWhenItIsAtLeastTheRoll) {
    struct Case {
        int32_t chance;
        int32_t roll;
        bool success;
    };
    // Rolls run from 1 to 100, so chance 0 fails at the lowest roll and chance 100 succeeds at the
    // highest.
    for (Case c : {Case{100, 100, true}, Case{100, 1, true}, Case{0, 1, false}, Case{1, 1, true}, Case{1, 2, false},
                   Case{50, 50, true}, Case{50, 51, false}}) {
        EXPECT_EQ(PassiveSkillNumberLottery::Succeeds(c.chance, c.roll), c.success) << c.chance << " vs " << c.roll;
    }
}

TEST(PassiveSkillLottery, TheRollsFillPositionsOneToN) {
    t9::Tables tables;
    AddPassives(tables);
    const MasterDataHost& host = tables.Host();
    for (int32_t seed = 0; seed < 30; ++seed) {
        Random::InitState(seed);
        // Chances 100, 0, 100: two skills, in positions 1 and 2; the weight-0 row never wins at r >= 1.
        const auto skills = PassiveSkillLottery::DrawSkills(host, PassiveSkillNumberLottery::Draw(host, 1));
        EXPECT_TRUE(skills[0] == 4 || skills[0] == 5);
        // The successes are counted, not placed: the first and third roll succeed, which makes two
        // skills, and they go to positions 1 and 2 rather than 1 and 3.
        EXPECT_EQ(skills[1], 7);
        EXPECT_EQ(skills[2], 0);
        // Chances 0, 0, 0: no skill.
        EXPECT_EQ(PassiveSkillLottery::DrawSkills(host, PassiveSkillNumberLottery::Draw(host, 2)),
                  (std::array<int32_t, 3>{0, 0, 0}));
    }
    // Position 1 draws among weights 0 and 5: r = 0 gives the first row.
    const auto candidates = PassiveSkillLottery::OfPosition(host, 1, 1);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[*WeightedLottery::Pick(candidates, &PassiveSkillLottery::WeightOf, 0)]->SkillId(), 4);
    EXPECT_EQ(candidates[*WeightedLottery::Pick(candidates, &PassiveSkillLottery::WeightOf, 1)]->SkillId(), 5);
}

TEST(PassiveSkillLottery, TheWholeDrawFollowsTheSeededSequence) {
    t9::Tables tables;
    AddPassives(tables);
    const MasterDataHost& host = tables.Host();
    for (int32_t seed = 0; seed < 30; ++seed) {
        // Replay the draws by hand: rarity, number row, three rolls, then one draw per filled position.
        Random::InitState(seed);
        const auto rarities = RarityLottery::OfWeapon(host, 5);
        const int32_t rarity = rarities[*WeightedLottery::Pick(rarities, &RarityLottery::WeightOf, Random::Range(0, 10))]->Rarity();
        // The result does not matter with one row to choose from, but the draw takes a number from
        // the sequence; leaving it out would shift the rolls that follow.
        Random::Range(0, 1);  // the single number row of the rarity
        int32_t n = 0;
        const int32_t chances[3][3] = {{100, 0, 100}, {0, 0, 0}, {100, 100, 100}};
        // All three rolls are made even when the chance is 0 or 100, so the count of numbers used
        // does not depend on the row. A success adds 1 to n.
        for (int32_t chance : chances[rarity - 1]) n += PassiveSkillNumberLottery::Succeeds(chance, Random::Range(1, 101));
        // Position 1 has weights 0 and 5, so r runs from 0 to 4: 0 gives skill 4, the rest give
        // skill 5. With n = 0 no number is taken.
        const int32_t first = n >= 1 ? (Random::Range(0, 5) == 0 ? 4 : 5) : 0;

        // Back to the same seed, so that DrawForWeapon meets the numbers the replay has just used.
        Random::InitState(seed);
        if (rarity == 3) {
            // The rolls reach position 3, which group 1 has no rows for.
            EXPECT_THROW(PassiveSkillLottery::DrawForWeapon(host, 5), std::logic_error);
            continue;
        }
        const auto outcome = PassiveSkillLottery::DrawForWeapon(host, 5);
        EXPECT_EQ(outcome.Rarity, rarity);
        // Position 2 has a single row, so its skill is 7 for every r. The replay makes no draw for
        // it, as nothing after it depends on the sequence.
        EXPECT_EQ(outcome.SkillIds, (std::array<int32_t, 3>{first, n >= 2 ? 7 : 0, 0}));
    }
}

TEST(PassiveSkillLottery, APositionWithoutRowsStopsTheDraw) {
    t9::Tables tables;
    AddPassives(tables);
    const MasterDataHost& host = tables.Host();
    // Rarity 3 has a number row with three chances of 100, so the count is 3 for any rolls. The
    // throw comes from position 3, which has no rows in group 1.
    EXPECT_THROW(PassiveSkillLottery::DrawSkills(host, PassiveSkillNumberLottery::Draw(host, 3)), std::logic_error);
    // Here the number draw itself fails, as no row has rarity 42.
    EXPECT_THROW(PassiveSkillNumberLottery::Draw(host, 42), std::logic_error);
}
