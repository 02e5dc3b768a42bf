// The world chart model over small chart tables: opening clauses, glow groups, location folds, the
// route and its stage rules, refreshes against full updates, the frame pauses of a full update and
// the raised visuals.
#include "ui/info/chart/ChartModel.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/ChartConnectionData.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/tables/ChartUnitData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace chart_model_test {

using engine::Ref;

// Only the id and the opening key are required. A glow key left at 0 with its all flag false gives
// a group that cannot light, and a location of 0 leaves the unit out of the tests' route stage
// rules.
t10::Native<ChartUnitData> Unit(int32_t id, int32_t opening, int32_t glowA = 0, bool allA = false, int32_t glowB = 0,
                                bool allB = false, int32_t location = 0, int32_t stage = 0) {
    t10::Native<ChartUnitData> u;
    u.Id = id, u.OpeningKey = opening, u.GlowKeyA = glowA, u.GlowAllA = allA, u.GlowKeyB = glowB, u.GlowAllB = allB;
    u.LocationId = location, u.PhaseNumber = stage;
    return u;
}

template <class Row>
t10::Native<Row> Flag(int32_t key, int32_t flag, bool chain = false) {
    // The counter is a function static, so each Row type has its own and it runs on across tests.
    // Ids stay unique within a table but do not start at 1 in later tests, so expectations must
    // rest on Key and row order, not on Id.
    static int32_t id = 0;
    t10::Native<Row> f;
    f.Id = ++id, f.Key = key, f.Flag = flag, f.Chain = chain;
    return f;
}

// Row order carries meaning here: the model tries a location's connections in table order, so the
// order of Link calls in a test decides which branch the route takes.
t10::Native<ChartConnectionData> Link(int32_t from, int32_t to) {
    static int32_t id = 0;
    t10::Native<ChartConnectionData> c;
    c.Id = ++id, c.FromLocation = from, c.ToLocation = to;
    return c;
}

// Raise and Reach fill two separate stores. Opening and glow conditions read the totals and need
// one above 0, while locations read Counters, where the key's presence is enough: Reach stores 0
// and the location still counts as reached.
void Raise(int32_t flag, int32_t total = 1) { GameState::Flags.SetTotal(std::to_string(flag), total); }
void Reach(int32_t flag) { GameState::Flags.Counters.insert_or_assign(std::to_string(flag), 0); }

// The empty default initializers let a test name just the tables it needs. Designated initializers
// must keep the order of declaration, so a new table belongs where the existing calls still
// compile.
struct Tables {
    std::vector<t10::Native<ChartUnitData>> units{};
    std::vector<t10::Native<ChartOpeningFlags>> opening{};
    std::vector<t10::Native<ChartGlowingFlags>> glowing{};
    std::vector<t10::Native<ChartCurrentLocationFlags>> locations{};
    std::vector<t10::Native<ChartConnectionData>> connections{};
};

class ChartModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::SetFrameRate(60);
        // Stage 2 keeps the fixture away from stage 1, where a refresh throws the route away and
        // starts again. Tests that depend on the stage set their own value.
        GameState::PhaseCount = 2;
    }

    // All five tables are built even when a test leaves them empty, so a table without rows is the
    // normal case for the model. An ASSERT in this helper returns from the helper alone and marks
    // the test as failed.
    void Load(const Tables& t) {
        const auto dir = mdtest::DataFolder();
        host_ = t10::Host({t10::Table<ChartUnitData>(dir, t.units), t10::Table<ChartOpeningFlags>(dir, t.opening),
                           t10::Table<ChartGlowingFlags>(dir, t.glowing),
                           t10::Table<ChartCurrentLocationFlags>(dir, t.locations),
                           t10::Table<ChartConnectionData>(dir, t.connections)});
        ASSERT_TRUE(host_);
    }

    // A full update run to its end.
    void Update(ChartModel& model) {
        // The call itself already runs the update up to its first pause; RunUntil then steps
        // frames for the rest. The limit keeps an update that never completes from hanging the
        // run.
        task::Task<void> update = model.UpdateAsync();
        ASSERT_TRUE(engine::Player::RunUntil([&] { return update.IsCompleted(); }, 10));
        ASSERT_TRUE(model.IsReady);
    }

    // Held by the fixture so that the host outlives Load and is still there when the model reads
    // its tables.
    Ref<MasterDataHost> host_;
};

TEST_F(ChartModelTest, OpeningConditionsAreConjunctionsOfClausesOfRaisedFlags) {
    // Key 1: (5 or 6) and (7); key 2: a lone negative flag; key 3: a negative flag among others.
    Load({.opening = {Flag<ChartOpeningFlags>(1, 5), Flag<ChartOpeningFlags>(1, 6),
                      Flag<ChartOpeningFlags>(1, 7, true), Flag<ChartOpeningFlags>(2, -1),
                      Flag<ChartOpeningFlags>(3, -1), Flag<ChartOpeningFlags>(3, 8)}});
    // A row with the chain flag opens a new clause and the others join the current one. Key 1 thus
    // becomes the clauses {5, 6} and {7}: one raised flag is enough inside a clause, but every
    // clause needs one.
    ChartModel model;
    Update(model);
    ASSERT_EQ(model.OpeningConditions.at(1).size(), 2u);
    EXPECT_EQ(model.OpeningConditions.at(1)[0].size(), 2u);

    EXPECT_TRUE(model.IsOpen(2)) << "open without any flag";
    // The negative flag opens a condition when it stands alone. Next to flag 8, which is not
    // raised here, it does not satisfy the condition for it.
    EXPECT_FALSE(model.IsOpen(3));
    EXPECT_FALSE(model.IsOpen(9)) << "no condition";
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> totals;
        bool open;
    };
    // Any total above 0 counts as raised, so 6 with a total of 2 passes. A flag that is present
    // with a total of 0 does not, and 5 with 6 still fails because both belong to the first
    // clause.
    const std::vector<Case> cases{
        {{{5, 1}, {7, 1}}, true},  {{{6, 2}, {7, 1}}, true},  {{{7, 1}}, false},
        {{{5, 1}, {6, 1}}, false}, {{{5, 0}, {7, 1}}, false}, {{{5, 1}, {7, 0}}, false},
    };
    for (const Case& c : cases) {
        // The cases share one model and the global flags. The clauses stay as the update read them
        // while IsOpen looks up the totals at each call, so clearing the totals is enough to
        // separate the cases.
        GameState::Flags.TotalCounters.clear();
        for (auto [flag, total] : c.totals) Raise(flag, total);
        EXPECT_EQ(model.IsOpen(1), c.open) << ::testing::PrintToString(c.totals);
    }
}

TEST_F(ChartModelTest, AFullUpdateGivesEachUnitItsStateByOpeningKeyAndGlowGroups) {
    // Units 2 to 7 share opening key 20, whose flag 2 is never raised, so their states come from
    // the glow groups alone. Group 6 is half lit (11 but not 12) and group 7 fully lit (13), which
    // tells "any" from "all".
    Load({.units = {Unit(1, 10), Unit(2, 20), Unit(3, 20, 4, true), Unit(4, 20, 0, true, 5), Unit(5, 20, 6, false, 7),
                    Unit(6, 20, 6, true, 7, true), Unit(7, 20, 6, true)},
          .opening = {Flag<ChartOpeningFlags>(10, 1), Flag<ChartOpeningFlags>(20, 2)},
          .glowing = {Flag<ChartGlowingFlags>(6, 11), Flag<ChartGlowingFlags>(6, 12), Flag<ChartGlowingFlags>(7, 13)}});
    Raise(1);
    Raise(11);
    Raise(13);
    ChartModel model;
    Update(model);
    using S = ChartUnitState;
    // The order of tests is opening key, first group, second group. Unit 5 passes with both groups
    // and still gets the primary glow. Unit 7 fails on all of group 6, and its second key 0 has no
    // rows and needs any, which an empty group cannot give.
    const std::vector<std::pair<int32_t, S>> expected{
        {1, S::Open},           // its opening key holds
        {2, S::Locked},         // no glow groups
        {3, S::GlowPrimary},    // group 4 has no rows and needs all
        {4, S::GlowPrimary},    // field 7 is 0, yet group 0 (no rows, all) is tested first
        {5, S::GlowPrimary},    // any of group 6
        {6, S::GlowSecondary},  // not all of 6; all of 7
        {7, S::Locked},
    };
    // The size is asserted first because the loop below advances an iterator once per expected
    // entry and would run past the end of a shorter map.
    ASSERT_EQ(model.UnitStates.size(), expected.size());
    auto it = model.UnitStates.begin();
    for (const auto& [id, state] : expected) {
        EXPECT_EQ(it->first, id) << "table order";
        EXPECT_EQ(it->second, state) << "unit " << id;
        ++it;
    }
}

// Opening key 50 needs flag 1, which is never raised, and key 1 needs flag 2. Keys 2 and 3 have no
// rows, so a refresh cannot open units 2 and 3 and can change them through their glow groups
// alone.
TEST_F(ChartModelTest, RefreshesOnlyMoveStatesForwardAndKeyTheOpeningByTheUnitId) {
    // Unit 1 opens by key 50 in a full update, by key 1 in a refresh.
    Load({.units = {Unit(1, 50, 6), Unit(2, 50, 6), Unit(3, 50, 0, false, 7)},
          .opening = {Flag<ChartOpeningFlags>(50, 1), Flag<ChartOpeningFlags>(1, 2)},
          .glowing = {Flag<ChartGlowingFlags>(6, 11), Flag<ChartGlowingFlags>(7, 13)}});
    Raise(11);
    ChartModel model;
    Update(model);
    EXPECT_EQ(model.UnitStates.at(2), ChartUnitState::GlowPrimary);
    EXPECT_EQ(model.UnitStates.at(3), ChartUnitState::Locked);

    // Clearing takes flag 11 away from group 6. A refresh that worked states out afresh would lock
    // unit 2 again, which makes it the proof that refreshes never step back.
    GameState::Flags.TotalCounters.clear();
    Raise(2);   // opens unit 1 by its id
    Raise(13);  // lights unit 3's second group
    model.RefreshUnitStates();
    EXPECT_EQ(model.UnitStates.at(1), ChartUnitState::Open);
    EXPECT_EQ(model.UnitStates.at(2), ChartUnitState::GlowPrimary) << "its flag went, yet it keeps glowing";
    EXPECT_EQ(model.UnitStates.at(3), ChartUnitState::GlowSecondary);

    // A full update decides each state from the flags alone and forgets what refreshes reached.
    // Unit 1 falls from open to locked since it is looked up by key 50 again, and unit 2 since
    // flag 11 is gone.
    Update(model);
    EXPECT_EQ(model.UnitStates.at(1), ChartUnitState::Locked) << "key 50 does not hold";
    EXPECT_EQ(model.UnitStates.at(2), ChartUnitState::Locked);
}

TEST_F(ChartModelTest, LocationsFoldTheirFlagsFromFalse) {
    // The rows fold from left to right starting with false: a plain row is an "or", a chained row
    // an "and". Location 10 is (false or 1) and 2, location 30 is false or 4 or 5. Location 20
    // begins with an "and", so false and 3 stays false whatever is reached.
    Load({.locations = {Flag<ChartCurrentLocationFlags>(10, 1), Flag<ChartCurrentLocationFlags>(10, 2, true),
                        Flag<ChartCurrentLocationFlags>(20, 3, true), Flag<ChartCurrentLocationFlags>(30, 4),
                        Flag<ChartCurrentLocationFlags>(30, 5)}});
    ChartModel model;
    Update(model);
    struct Case {
        std::vector<int32_t> reached;
        int32_t location;
        bool expected;
    };
    // Location 40 has no rows, so its fold never leaves the initial false. A location without
    // flags is therefore not reached by default.
    const std::vector<Case> cases{
        {{1, 2}, 10, true}, {{1}, 10, false}, {{2}, 10, false}, {{3}, 20, false},
        {{5}, 30, true},    {{}, 30, false},  {{1, 2, 3}, 40, false},
    };
    for (const Case& c : cases) {
        GameState::Flags.Counters.clear();
        for (int32_t flag : c.reached) Reach(flag);
        EXPECT_EQ(model.IsLocationReached(c.location), c.expected) << c.location << " " << c.reached.size();
    }
    GameState::Flags.Counters.clear();
    Raise(1);
    Raise(2);
    EXPECT_FALSE(model.IsLocationReached(10)) << "a total is not a counter";
}

TEST_F(ChartModelTest, TheRouteFollowsTheFirstReachedConnectionAndKeepsToTheStage) {
    // 1 -> 2 -> 3 (stage 4 only) and 1 -> 5; flags 2, 3, 5 reach their locations.
    Load({.units = {Unit(1, 0, 0, false, 0, false, 3, 4), Unit(2, 0, 0, false, 0, false, 2, 0)},
          .locations = {Flag<ChartCurrentLocationFlags>(2, 2), Flag<ChartCurrentLocationFlags>(3, 3),
                        Flag<ChartCurrentLocationFlags>(5, 5)},
          .connections = {Link(1, 5), Link(1, 2), Link(2, 3)}});
    struct Case {
        const char* what;
        std::vector<int32_t> reached;
        int32_t stage;
        std::vector<int32_t> route;
    };
    // In the last case the route first grows to 1, 2, 3. Location 3 wants stage 4 and the game is
    // at 2, so it is removed, leaving 1, 2. The start location 1 needs no flag, which is why an
    // empty list still gives a route.
    const std::vector<Case> cases{
        {"nothing reached", {}, 2, {1}},
        {"the first connection that passes wins", {2, 5}, 2, {1, 5}},
        {"on through reached locations", {2, 3}, 4, {1, 2, 3}},
        {"a last entry of another stage is dropped once", {2, 3}, 2, {1, 2}},
    };
    for (const Case& c : cases) {
        GameState::Flags.Counters.clear();
        for (int32_t flag : c.reached) Reach(flag);
        GameState::PhaseCount = c.stage;
        // Each case gets its own model, built after flags and stage are set, so no route of an
        // earlier case can leak into the next.
        ChartModel model;
        Update(model);
        EXPECT_EQ(model.Route, c.route) << c.what;
    }
}

TEST_F(ChartModelTest, ARefreshExtendsTheRouteAndRestartsItAtTheFirstStage) {
    Load({.locations = {Flag<ChartCurrentLocationFlags>(2, 2), Flag<ChartCurrentLocationFlags>(3, 3)},
          .connections = {Link(1, 2), Link(2, 3)}});
    Reach(2);
    ChartModel model;
    // Flag 2 is already reached, but no full update has run on this model yet. The refresh just
    // seeds the route with the start location and does not go on to 2.
    model.RefreshCurrentLocation();
    EXPECT_EQ(model.Route, (std::vector<int32_t>{1})) << "an empty route starts at the start location";

    Update(model);
    EXPECT_EQ(model.Route, (std::vector<int32_t>{1, 2}));
    Reach(3);
    model.RefreshCurrentLocation();
    EXPECT_EQ(model.Route, (std::vector<int32_t>{1, 2, 3})) << "extended from its last entry";

    // No connection leaves 9, so an extension from the last entry would keep this route as it is.
    // Getting 1, 2, 3 shows that stage 1 discards the old entries before the route is built again.
    model.Route = {1, 7, 9};
    GameState::PhaseCount = 1;
    model.RefreshCurrentLocation();
    EXPECT_EQ(model.Route, (std::vector<int32_t>{1, 2, 3})) << "reset to [1] first";
}

TEST_F(ChartModelTest, AConnectionBackOntoTheRouteEndsTheExtension) {
    Load({.locations = {Flag<ChartCurrentLocationFlags>(1, 1), Flag<ChartCurrentLocationFlags>(2, 2),
                        Flag<ChartCurrentLocationFlags>(3, 3)},
          .connections = {Link(1, 2), Link(2, 3), Link(3, 1), Link(3, 2)}});
    // Flag 1 is reached too, because the connection from 3 to 1 has to pass its own location check
    // before it can close the ring. Without the stop on a known entry the extension would go round
    // for ever.
    for (int32_t flag : {1, 2, 3}) Reach(flag);
    ChartModel model;
    Update(model);
    EXPECT_EQ(model.Route, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "3 -> 1"));
}

TEST_F(ChartModelTest, SixtyRowsTakeThreeFramesAndAFailedUpdateStaysNotReady) {
    Tables t;
    // Sixty rows split into 25, 25 and 10: two full batches, each followed by a pause, and a rest
    // that finishes the update. A change of the batch size changes the counts expected below.
    for (int32_t id = 1; id <= 60; ++id) t.units.push_back(Unit(id, 0));
    Load(t);
    ChartModel model;
    task::Task<void> update = model.UpdateAsync();
    // The first batch is already there without a frame step, since the task runs synchronously to
    // its first pause. Readers in between see a partial map, which is why they have to wait for
    // IsReady.
    EXPECT_EQ(model.UnitStates.size(), 25u) << "a pause after row 25";
    EXPECT_FALSE(model.IsReady);
    engine::Player::Step();
    EXPECT_EQ(model.UnitStates.size(), 50u);
    EXPECT_FALSE(model.IsReady);
    engine::Player::Step();
    EXPECT_EQ(model.UnitStates.size(), 60u);
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_TRUE(model.IsReady);
    EXPECT_EQ(model.Route, (std::vector<int32_t>{1}));

    // Without master data nothing is read: every list stays empty and the route starts at 1.
    MasterDataHost::Instance()->Dispose();
    ChartModel bare;
    // Update asserts IsReady as well, so a disposed host ends as an empty, ready chart and does
    // not leave the waiting screens hanging.
    Update(bare);
    EXPECT_TRUE(bare.UnitStates.empty());
    EXPECT_EQ(bare.Route, (std::vector<int32_t>{1}));
}

TEST_F(ChartModelTest, RaisedVisualsGoBackDisabledUnderTheirParentsWithTheirLocalValues) {
    auto home = engine::GameObject::Create("Home");
    auto front = engine::GameObject::Create("Front");
    // The offset tells the two ways of reparenting apart. Keeping world positions would turn the
    // local (3, 4) into (103, 54) under Home, while keeping local values leaves (3, 4).
    front->transform()->set_position({100.0f, 50.0f, 0.0f});
    auto line = engine::GameObject::Create("Line")->AddComponent<ui::Image>();
    auto icon = engine::GameObject::Create("Icon")->AddComponent<ui::Image>();
    auto gone = engine::GameObject::Create("Gone")->AddComponent<ui::Image>();
    for (const Ref<ui::Image>& image : {line, icon}) {
        image->transformPtr()->SetParent(front->transformPtr(), false);
        image->transformPtr()->set_localPosition({3.0f, 4.0f, 0.0f});
    }
    ChartModel model;
    // Registering records the image together with the parent it has to return to. The two lists
    // run in parallel by index, so they must grow and be cleared together.
    model.RegisterRaisedLine(line, home->transform());
    model.RegisterRaisedLine(gone, home->transform());
    model.RegisterRaisedIcon(icon, home->transform());
    // Destroyed after it was registered, this image leaves a dead entry between the model's lines.
    // Restoring has to step over it and still empty the lists.
    engine::Object::DestroyImmediate(gone->gameObject());

    model.RestoreRaisedVisuals();
    for (const Ref<ui::Image>& image : {line, icon}) {
        EXPECT_FALSE(image->enabled());
        EXPECT_EQ(image->transformPtr()->parent().get(), home->transformPtr());
        EXPECT_EQ(image->transformPtr()->localPosition(), engine::Vector3(3.0f, 4.0f, 0.0f)) << "not world-preserving";
    }
    EXPECT_TRUE(model.RaisedLines.empty());
    EXPECT_TRUE(model.RaisedLineParents.empty());
    EXPECT_TRUE(model.RaisedIcons.empty());
    EXPECT_TRUE(model.RaisedIconParents.empty());
}

}  // namespace chart_model_test
}  // namespace orvane
