// The reel minigame's combination draw over a small table with a seeded random source, the faces
// each kind shows, bad master data, and the dice rotation table.
#include "flow/minigame/ReelGameController.h"
#include "flow/minigame/ReelTables.h"
#include "flow/minigame/YakuLottery.h"

#include "src/flow/minigame/ReelFixture.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {
namespace reel_draw_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using reel_fixture::Bonus;
using reel_fixture::Yaku;

// A host over the tables and a bare controller (no scene around it) to draw for.
struct DrawRig {
    reel_fixture::ReelContent content;
    Ref<ReelGameController> game;

    // The rows have to be in content before this call, since it installs them for the draw. The
    // table key and the zone are plain fields of the controller and can be changed afterwards, as
    // the weight test does.
    void Start(int32_t tableKey, int32_t zone) {
        content.Install();
        game = GameObject::Create("ReelGame")->AddComponent<ReelGameController>();
        game->TableKey = tableKey;
        game->GaugeZone = zone;
    }
    // The ids drawn in n draws.
    std::map<int32_t, int> Draws(int n) {
        // Draw returns the faces and stores the chosen row on the controller, so the count per id
        // is taken from there. A failed draw is reported and left out of the count.
        std::map<int32_t, int> seen;
        const YakuLottery lottery;
        for (int i = 0; i < n; ++i) {
            const auto faces = lottery.Draw(*game);
            EXPECT_TRUE(faces.has_value());
            if (faces) ++seen[game->ChosenCombination->Id()];
        }
        return seen;
    }
};

TEST(YakuLottery, WeightsAndTheBonusesOfTheTableKeyAndZoneDecideTheRow) {
    DrawRig rig;
    // Weights 1, 0, 3 over kinds 0, 1, 2; bonuses for key 7: zone 2 raises kind 1, a kind no row has
    // changes nothing, and another key or zone is not read.
    rig.content.yaku = {Yaku(1, 0, 1, 6, 6, 6), Yaku(2, 1, 0, 5, 5, 5), Yaku(3, 2, 3, 4, 4, 4)};
    rig.content.bonuses = {Bonus(1, 7, 2, 1, 4), Bonus(2, 7, 2, 3, 50), Bonus(3, 8, 0, 1, 90), Bonus(4, 7, 1, 1, 90)};
    rig.Start(7, 0);
    // A fixed seed makes the draws repeat from run to run, so the comparisons of counts below do
    // not fail by chance.
    engine::Random::InitState(20261229);

    // With weights 1, 0 and 3, about 100 and 300 of the 400 draws are expected. The check asks for
    // just over double, which leaves room for scatter.
    const auto plain = rig.Draws(400);
    EXPECT_FALSE(plain.contains(2)) << "a row of weight 0 is never drawn";
    ASSERT_TRUE(plain.contains(1) && plain.contains(3));
    EXPECT_GT(plain.at(3), 2 * plain.at(1)) << "three times as likely";

    // The weights become 1, 0 + 4 and 3, 8 in all, so 800 draws give about 100, 400 and 300. The
    // zone is changed on the live controller, so the bonuses are looked up anew after the change.
    rig.game->GaugeZone = 2;  // kind 1 gets 4, kind 3 (no row) 50 that nobody reads
    const auto raised = rig.Draws(800);
    ASSERT_TRUE(raised.contains(2));
    EXPECT_GT(raised.at(2), raised.at(3)) << "weights 1, 4, 3";
    EXPECT_GT(raised.at(3), raised.at(1));

    // The faces of these rows are stored, not rolled, so whichever row is drawn must return its
    // own three in their order.
    const std::map<int32_t, std::vector<int32_t>> stored{{1, {6, 6, 6}}, {2, {5, 5, 5}}, {3, {4, 4, 4}}};
    for (int i = 0; i < 20; ++i) {
        const auto faces = YakuLottery().Draw(*rig.game);
        ASSERT_TRUE(faces);
        EXPECT_EQ(*faces, stored.at(rig.game->ChosenCombination->Id())) << "a fixed combination shows its faces";
    }
}

// Kind 4 rolls a pair beside a stored point, kind 5 three different faces that form no run, and
// kind 6 any three faces. RollFaces is called on each row directly, so the weights play no part
// here.
TEST(YakuLottery, RandomFacesFollowTheKind) {
    DrawRig rig;
    rig.content.yaku = {Yaku(1, 4, 1, 0, 0, 6), Yaku(2, 5, 1), Yaku(3, 6, 1)};
    rig.Start(1, 0);
    engine::Random::InitState(7);
    const auto rows = MasterDataHost::Instance()->GetAll<YakuData>();
    ASSERT_TRUE(rows && rows->size() == 3);
    std::set<int32_t> pairFaces;
    // These two collect over all rolls: one roll need not show a triple or a run, but 600 should.
    // With even dice a triple comes up once in 36 rolls, about 17 times here.
    bool looseTriple = false;
    bool looseRun = false;
    for (int i = 0; i < 600; ++i) {
        const auto pair = YakuLottery::RollFaces((*rows)[0]);
        ASSERT_EQ(pair.size(), 3u);
        EXPECT_EQ(pair[0], pair[1]);
        EXPECT_EQ(pair[2], 6) << "the point is die 3";
        pairFaces.insert(pair[0]);

        const auto scatter = YakuLottery::RollFaces((*rows)[1]);
        ASSERT_EQ(scatter.size(), 3u);
        EXPECT_TRUE(scatter[0] != scatter[1] && scatter[0] != scatter[2] && scatter[1] != scatter[2]);
        // Different faces alone are not enough: 1, 2, 3 would pass the line above but counts as a
        // run.
        EXPECT_FALSE(YakuLottery::IsSequence(scatter[0], scatter[1], scatter[2]));

        const auto loose = YakuLottery::RollFaces((*rows)[2]);
        ASSERT_EQ(loose.size(), 3u);
        for (int32_t f : loose) EXPECT_TRUE(f >= 1 && f <= 6);
        looseTriple |= loose[0] == loose[1] && loose[1] == loose[2];
        looseRun |= YakuLottery::IsSequence(loose[0], loose[1], loose[2]);
    }
    // The point of the row is 6, so the pair may take the five other faces, and all of them must
    // have come up.
    EXPECT_EQ(pairFaces, (std::set<int32_t>{1, 2, 3, 4, 5})) << "never a pair of the point";
    EXPECT_TRUE(looseTriple && looseRun) << "kind 6 shows triples and runs too";

    // Just 1-2-3 and 4-5-6 count as runs, in any order: 3, 1, 2 does, while 2, 3, 4 does not
    // although its faces are consecutive.
    const struct {
        int32_t a, b, c;
        bool run;
    } runs[] = {{1, 2, 3, true}, {3, 1, 2, true}, {6, 4, 5, true}, {2, 3, 4, false}, {1, 2, 4, false}, {3, 3, 3, false}};
    for (const auto& r : runs) EXPECT_EQ(YakuLottery::IsSequence(r.a, r.b, r.c), r.run) << r.a << r.b << r.c;
}

struct BadData {
    const char* what;
    std::vector<masterdata::YakuDataT> yaku;
    std::vector<masterdata::GaugeTypeDataT> bonuses;
    // A view, not a copy: the text must outlive the case. The suite below passes literals and
    // constants of YakuLottery.
    std::string_view log;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BadData& data, std::ostream* os) { *os << data.what; }

// One table per case, so each runs with a host of its own.
class YakuLotteryBadData : public ::testing::TestWithParam<BadData> {};

TEST_P(YakuLotteryBadData, IsLoggedAndStoresNothing) {
    DrawRig rig;
    rig.content.yaku = GetParam().yaku;
    rig.content.bonuses = GetParam().bonuses;
    rig.Start(1, 0);
    // Cleared after the set-up, so that the message found below can come from the draw alone.
    engine::Debug::ClearCaptured();
    // Bad data is no exception: the draw returns no faces, logs an error and leaves the chosen
    // combination empty, so a caller has to test the result.
    EXPECT_FALSE(YakuLottery().Draw(*rig.game).has_value());
    EXPECT_FALSE(rig.game->ChosenCombination) << "nothing stored";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, GetParam().log));
}

// Each table breaks one thing. The repeated bonus is refused although no row has its kind 2, so
// bonuses are checked apart from the rows. In BonusEatsTheWeight, 2 - 5 leaves -3, which counts as
// no weight to draw from. The names become part of the test names, so they must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, YakuLotteryBadData,
    ::testing::Values(
        BadData{"FaceSeven", {Yaku(1, 0, 1, 6, 7, 6)}, {}, "shows no three faces"},
        BadData{"FaceZero", {Yaku(1, 3, 1, 0, 1, 1)}, {}, "shows no three faces"},
        BadData{"PointSeven", {Yaku(1, 4, 1, 0, 0, 7)}, {}, "shows no three faces"},
        BadData{"KindNine", {Yaku(1, 9, 1, 1, 2, 3)}, {}, "shows no three faces"},
        BadData{"BonusKindTwice", {Yaku(1, 0, 1, 6, 6, 6)}, {Bonus(1, 1, 0, 2, 5), Bonus(2, 1, 0, 2, 6)},
                YakuLottery::BonusLog},
        BadData{"TotalWeightZero", {Yaku(1, 0, 0, 6, 6, 6), Yaku(2, 1, 0, 5, 5, 5)}, {}, YakuLottery::NoRowLog},
        BadData{"BonusEatsTheWeight", {Yaku(1, 0, 2, 6, 6, 6)}, {Bonus(1, 1, 0, 0, -5)}, YakuLottery::NoRowLog},
        BadData{"NoRows", {}, {}, YakuLottery::NoRowLog}),
    [](const ::testing::TestParamInfo<BadData>& info) { return std::string(info.param.what); });

TEST(ReelTables, AnglesComeFromTheVariantsTableAndKindSixUsesVariantFive) {
    const ReelTables tables;
    using V = std::vector<Vector3>;
    // Each die has angles of its own: in the first case all three show face 1, yet the first die
    // is turned by 90 and the others by 0. The same faces under variant 5 give different angles
    // again, so the variant, the die and the face all matter.
    const struct {
        int32_t variant, f1, f2, f3;
        V angles;
    } cases[] = {
        {0, 1, 1, 1, V{{0, 0, 90}, {0, 0, 0}, {0, 0, 0}}},
        {0, 6, 3, 4, V{{0, 0, 270}, {90, 0, 0}, {270, 0, 0}}},
        {1, 2, 4, 5, V{{0, 0, 180}, {90, 0, 0}, {0, 0, 180}}},
        {2, 3, 1, 6, V{{0, 90, 0}, {270, 0, 0}, {0, 0, 270}}},
        {3, 5, 6, 3, V{{0, 0, 180}, {0, 0, 180}, {0, 270, 0}}},
        {4, 4, 2, 1, V{{180, 0, 0}, {0, 0, 90}, {0, 0, 270}}},
        {5, 1, 1, 1, V{{0, 0, 0}, {0, 0, 180}, {0, 0, 180}}},
        {5, 3, 6, 4, V{{90, 0, 0}, {0, 0, 0}, {90, 0, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables.GetAngles(c.variant, c.f1, c.f2, c.f3), c.angles) << c.variant << ": " << c.f1 << c.f2 << c.f3;
    // The table must be complete: 6 variants with 3 dice of 6 faces each, 108 rotations in all. A
    // gap would otherwise stay hidden until that face is shown.
    EXPECT_EQ(ReelTables::FaceRotations().size(), 6u);
    for (const auto& [variant, dice] : ReelTables::FaceRotations()) {
        ASSERT_EQ(dice.size(), 3u) << variant;
        for (const auto& [die, rotations] : dice) EXPECT_EQ(rotations.size(), 6u) << variant << die;
    }
    // Variants run from 0 to 5 and faces from 1 to 6. One value past either end throws and is not
    // clamped to the nearest entry.
    EXPECT_THROW(tables.GetAngles(6, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(tables.GetAngles(-1, 1, 1, 1), std::out_of_range);
    EXPECT_THROW(tables.GetAngles(0, 1, 7, 1), std::out_of_range);
    EXPECT_THROW(tables.GetAngles(0, 0, 1, 1), std::out_of_range);
}

}  // namespace reel_draw_test
}  // namespace orvane
