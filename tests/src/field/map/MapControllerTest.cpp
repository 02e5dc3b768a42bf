// Map changes on two small field maps: leaving through a walk-out exit, a confirmed exit and a change
// by id (the save at the gate or exit spot, the day advanced once, the switch and its transitions),
// the arrival walk and its limits, the side-dependent pair 7 and 10, and the finish in the new map.
#include "src/field/map/MapChangeFixture.h"

#include "character/presentation/transitions/AnimatorTransition.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/SlideTransition.h"
#include "boot/scenes/StaticDefault.h"
#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/ScreenTransition.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/QuestProgress.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include <cmath>
#include <optional>

namespace orvane {
namespace map_change_test {

// What the director was asked: (from, to) of the switches started.
struct Switches {
    // One entry is added per switch, in the order they start, so an empty list means that nothing
    // has asked the director for a switch that it took.
    std::vector<std::pair<std::string, std::string>> started;
    Switches() {
        // The listener writes to this object, so it is registered with `this` as owner and the
        // destructor removes it by the same owner. Left registered, it would write to a dead
        // object when a later switch starts.
        SceneDirector::Instance()->SwitchStarted.Add(
            [this](const std::string& from, const std::string& to) { started.emplace_back(from, to); }, this);
    }
    ~Switches() {
        if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchStarted.RemoveOwner(this);
    }
};

// The village (map 1): a walk-out exit to the forest, a confirmed exit to the well, and the gate from
// the forest (the default point).
std::vector<PointSpec> Village() {
    // Each row reads: kind (0 walk-out, 1 confirmed, 2 arrival), the map on the other side, the
    // place, the walk target as x and z, and the default mark. The order matters, because the
    // tests pass the row's index to OnExitTouched: 0 goes to the forest, 1 to the well, and 2 is
    // no exit.
    return {{0, 3, {4, 0, 0}, {6, 0}}, {1, 2, {-4, 0, 0}, {-5, 0}}, {2, 3, {2.5f, 0, 0}, {1, 0}, true}};
}
// The forest (map 3): the gate from the village and a confirmed exit back.
std::vector<PointSpec> Forest() { return {{2, 1, {-4, 0, 0}, {-2, 0}, true}, {1, 1, {-2, 0, 0}, {-2, 0}}}; }

// Joins the three saved coordinates into one vector, so that a test can compare the saved spot
// with a point's walk target, whose second number is z.
Vector3 SavedPosition() {
    const LastMapInfoT info = GameState::GetLastMapInfo();
    return Vector3(info.PositionX, info.PositionY, info.PositionZ);
}

TEST_F(MapChangeTest, AWalkOutExitWalksOutSavesAtTheGateAdvancesTheDayOnceAndWalksIntoTheNewMap) {
    Switches switches;
    // The soul starts at x = 3 and the exit's walk target is x = 6, so it has three units to walk
    // before the switch may start. That leaves frames in which the locks can be seen without a
    // switch.
    Field village = Build(Village(), {3, 0, 0});
    int finished = 0;
    // The event is static and outlives the test, while the listener counts into a local. It is
    // therefore registered with an owner and removed at the end of the test.
    MapController::ChangeFinished.Add([&] { ++finished; }, this);

    // A walk-out exit needs neither a request nor an arm: one touch locks input, suspends play and
    // starts the walk.
    village.hub->OnExitTouched(0);
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(GlobalGameState::IsGameplaySuspended());
    EXPECT_TRUE(village.soul->TravelFlag);
    EXPECT_TRUE(village.soul->IsTurnLocked());
    EXPECT_TRUE(switches.started.empty()) << "the soul walks to the exit first";

    // This has to be an ASSERT, because started[0] is read below and would not exist if the walk
    // never led to a switch.
    ASSERT_TRUE(StepUntil([&] { return !switches.started.empty(); }));
    EXPECT_NEAR(village.soul->transform()->position().x, 6.0f, 0.1f);
    EXPECT_EQ(village.controller->CurrentWalk->Result, ArrivalWalk::Outcome::Arrived);
    EXPECT_EQ(GameState::PhaseCount, 1) << "leaving the village advances the day";
    EXPECT_EQ(switches.started[0], std::make_pair(std::string("Village_Day"), std::string("Forest_Day")));
    // When the switch starts the two ids already differ: the saved one names the map being left
    // (1), the current one the map being entered (3), although the forest's scene is not active
    // yet.
    EXPECT_EQ(GameState::SavedMapId, 1);
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 3);
    EXPECT_TRUE(GlobalGameState::IsChangingMap());
    EXPECT_TRUE(Locked()) << "held through the switch";
    // Saved in the village at the gate a return from the forest uses: a continue starts there.
    EXPECT_EQ(GameState::GetLastMapInfo().MapIdText, std::optional<std::string>("1"));
    // The expected x = 1 is the walk target of the village's arrival row for map 3. The exit's own
    // target would give x = 6 and the place where the soul began x = 3, so the check tells the
    // three apart.
    EXPECT_EQ(SavedPosition(), Vector3(1, 0, 0));

    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Forest_Day"; }))
        << engine::SceneManager::GetActiveScene().name();
    // The stage puts the soul at the gate for the map left; the forest's controller takes the arrival.
    Field forest = Build(Forest(), {-4, 0, 0});
    // The walk is waited for in two steps, since the controller has no walk at first and its
    // Result can be read only once there is one.
    ASSERT_TRUE(StepUntil([&] { return forest.controller->CurrentWalk != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return forest.controller->CurrentWalk->Result != ArrivalWalk::Outcome::Walking; }));
    EXPECT_EQ(forest.controller->CurrentWalk->Result, ArrivalWalk::Outcome::Arrived);
    EXPECT_NEAR(forest.soul->transform()->position().x, -2.0f, 0.1f);
    EXPECT_FALSE(forest.soul->TravelFlag);
    EXPECT_FALSE(forest.soul->IsTurnLocked());
    EXPECT_FALSE(GlobalGameState::IsGameplaySuspended());
    // The end of the walk is not yet the end of the change. The director has to become idle as
    // well, and two more frames let the controller finish and release the travel lock.
    ASSERT_TRUE(StepUntilIdle());
    engine::Player::Step(2);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(GlobalGameState::IsChangingMap());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(GameState::PhaseCount, 1) << "entering the forest does not advance it again";
    MapController::ChangeFinished.RemoveOwner(this);
}

TEST_F(MapChangeTest, AConfirmedExitTravelsAtOnceOnlyOnceArmedAndSavesAtTheExitSpotWithoutAGate) {
    Switches switches;
    Field village = Build(Village(), {-4, 0, 0});
    // Arming is taken only while an exit is requested. Here nothing has been touched yet, so the
    // call must leave no arm behind that would make the first touch travel.
    village.hub->SetExitArmed(true);
    EXPECT_FALSE(village.controller->ExitArmed) << "no exit asked for: the arm is not taken";

    village.hub->OnExitTouched(1);
    EXPECT_TRUE(village.controller->ExitRequested);
    // Several frames pass so that a switch started late would also be noticed, not just one
    // started within the touch.
    engine::Player::Step(5);
    EXPECT_TRUE(switches.started.empty()) << "standing in a confirmed exit only offers the trip";
    EXPECT_FALSE(Locked());

    // The order is touch, arm, touch: the first touch sets the request that lets the arm be taken,
    // and the second one finds both set and travels within the call, so no frame is stepped before
    // the checks.
    village.hub->SetExitArmed(true);
    village.hub->OnExitTouched(1);
    ASSERT_EQ(switches.started.size(), 1u) << "armed: the switch is asked at once, without a walk";
    EXPECT_EQ(switches.started[0].second, "Well");
    EXPECT_FALSE(village.controller->CurrentWalk);
    // The last move given to the soul is zero, so it does not keep walking on its earlier input
    // while the switch runs.
    EXPECT_EQ(village.soul->moves.back(), Vector2::zero());
    EXPECT_FALSE(village.controller->ExitArmed) << "cleared by the switch";
    // The village has no gate from the well: the save takes the exit's walk target.
    EXPECT_EQ(SavedPosition(), Vector3(-5, 0, 0));
    EXPECT_EQ(GameState::PhaseCount, 1) << "leaving the village for a sub-area still advances the day";
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 2);
}

TEST_F(MapChangeTest, TheDayAdvancesWhenEitherMapIsNoSubAreaAndNotBetweenTwoSubAreas) {
    // Maps 2, 7 and 10 are the sub-areas here. From 2 to 1 and from 1 to 2 one side is an ordinary
    // map, so the day advances once; from 7 to 10 both sides are sub-areas and the count stays 0.
    const struct {
        const char* from;
        const char* fromId;
        int32_t to;
        int32_t phases;
    } cases[] = {{"Well", "2", 1, 1}, {"Seven", "7", 10, 0}, {"Village_Day", "1", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The starting scene is entered through the director, and the wait for idle is needed
        // because a director that is still switching would drop the trip under test.
        SwitchRequest request;
        request.SceneName = c.from;
        SceneDirector::Instance()->SwitchScene(request);
        ASSERT_TRUE(StepUntilIdle());
        // The count and the phase entry are set afresh after the switch into the starting scene,
        // so that the number compared below comes from this one trip.
        GameState::PhaseCount = 0;
        GameState::TextTableA[GameState::PhaseKey] = GameState::SetMark;
        Field field = Build({{1, c.to, {0, 0, 0}, {0, 0}}}, {0, 0, 0});
        // Setting both flags by hand stands for the touch and the confirmation, so the single
        // touch below travels at once.
        field.controller->ExitRequested = true;
        field.controller->ExitArmed = true;
        field.hub->OnExitTouched(0);
        EXPECT_TRUE(Locked());
        EXPECT_EQ(GameState::PhaseCount, c.phases);
        EXPECT_EQ(GameState::GetLastMapInfo().MapIdText, std::optional<std::string>(c.fromId)) << "saved in the map left";
        ASSERT_TRUE(StepUntilIdle());
        // No field is built for the map entered, so no controller ends this trip. The change state
        // and the travel lock are removed by hand; otherwise the next case would begin locked and
        // its Locked() check would prove nothing.
        GlobalGameState::ResetMapChange();
        InputHub::RemoveLock(MapController::TravelLock);
    }
}

TEST_F(MapChangeTest, AnArrivalPointAnIndexOutsideTheListAndAChangeUnderWayStartNothing) {
    Switches switches;
    Field village = Build(Village(), {0, 0, 0});
    // The village has three rows, so 2 is its arrival point, -1 lies before the list and 3 is the
    // first index past its end.
    for (const int32_t index : {2, -1, 3}) {
        SCOPED_TRACE(index);
        village.controller->ExitRequested = true;
        village.controller->ExitArmed = true;
        village.hub->OnExitTouched(index);
        // The arm is used up even though no trip starts, so it cannot carry over to a later touch
        // of a real exit.
        EXPECT_FALSE(village.controller->ExitArmed);
        EXPECT_FALSE(Locked());
    }
    GlobalGameState::SetIsChangingMap(true);
    // The loop left the request set. It is cleared here so that the check below can tell whether
    // the touch set it again.
    village.controller->ExitRequested = false;
    village.hub->OnExitTouched(0);
    EXPECT_FALSE(village.controller->ExitRequested) << "ignored while a map change runs";
    EXPECT_FALSE(village.controller->CurrentWalk);
    engine::Player::Step(3);
    EXPECT_TRUE(switches.started.empty());
}

TEST_F(MapChangeTest, AChangeByIdDroppedByABusyDirectorLeavesTheNextSwitchAlone) {
    Switches switches;
    Field village = Build(Village(), {0, 0, 0});
    SwitchRequest request;
    request.SceneName = "Village_Night";
    // This switch keeps the director busy, so the ChangeMap that follows in the same frame is
    // dropped. The map id is read between the two calls, which makes it the value that the dropped
    // change must leave alone.
    SceneDirector::Instance()->SwitchScene(request);
    const int32_t mapId = GlobalGameState::CurrentMapId();
    village.hub->ChangeMap(3);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(GlobalGameState::CurrentMapId(), mapId) << "the map id waits for a switch that is taken";
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(GameState::PhaseCount, 0) << "the dropped change advanced nothing";

    Field night = Build(Village(), {0, 0, 0});
    // The director is idle again, so the same call is now taken: the lock and the new map id are
    // set at once, but the phase count follows only after the scene has changed. A trip through an
    // exit differs, as it has already counted when its switch starts.
    night.hub->ChangeMap(3);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 3);
    EXPECT_EQ(GameState::PhaseCount, 0) << "the day advances once the village has left";
    // Only the start of the scene name is compared, because the forest's scene name also carries a
    // part for the time of day.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name().starts_with("Forest"); }));
    EXPECT_EQ(GameState::PhaseCount, 1);
    EXPECT_EQ(switches.started.back().first, "Village_Night");
    EXPECT_EQ(GameState::GetLastMapInfo().MapIdText, std::nullopt) << "a change by id saves nothing";

    Field forest = Build(Forest(), {-4, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return forest.controller->CurrentWalk != nullptr; }))
        << "the arrival from the village walks to its gate target";
    EXPECT_EQ(forest.controller->CurrentWalk->Target, Vector3(-2, 0, 0));
}

TEST_F(MapChangeTest, QuestFlagsChooseTheTransitions) {
    // With neither flag the capture fades are used. A pending start takes the animator effect out
    // and no effect in, and it wins when both flags are set, so the last row equals the second. A
    // pending end alone uses the slide on the way in.
    const struct {
        bool start, end;
        std::string out, in;
    } cases[] = {
        {false, false, StaticDefault<CaptureFadeOutTransition>::Value(), StaticDefault<CaptureFadeInTransition>::Value()},
        {true, false, StaticDefault<AnimatorTransition>::Value(), ""},
        {false, true, StaticDefault<AnimatorTransition>::Value(), StaticDefault<SlideTransition>::Value()},
        {true, true, StaticDefault<AnimatorTransition>::Value(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + std::to_string(c.end));
        auto quest = QuestProgress::Create();
        quest->SetStartPending(c.start);
        quest->SetEndPending(c.end);
        GlobalGameState::SetCurrentQuest(quest);
        Field village = Build(Village(), {-4, 0, 0});
        village.controller->ExitRequested = true;
        village.controller->ExitArmed = true;
        // The log is emptied for each case, so the line looked for below must come from this trip
        // and not from an earlier one.
        engine::Debug::ClearCaptured();
        // The effects the director's transition plays: the out one, then the in one ("" for none).
        const Ref<SceneDirector> director = SceneDirector::Instance();
        std::vector<std::string> played;
        // The listener is added before the exit is touched, since an armed exit asks for the
        // switch within that call. It is removed inside the loop because it refers to this pass's
        // own list.
        const auto listener = director->TransitionStarted.Add([&] {
            // The transition or its effect may be null, and an effect may be there without
            // playing. Both are recorded as "", so the list keeps one entry for the way out and
            // one for the way in even when the second has no effect.
            const auto effect = director->Transition ? director->Transition->CurrentEffect() : Ref<ITransitionEffect>();
            played.push_back(effect && effect->IsPlaying() ? effect->Name() : "");
        });
        village.hub->OnExitTouched(1);
        ASSERT_TRUE(SceneDirector::Instance()->IsSwitching());
        EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "switch requested: Well |  | " + c.out + " | " + c.in));
        ASSERT_TRUE(StepUntilIdle());
        director->TransitionStarted.Remove(listener);
        EXPECT_EQ(played, (std::vector<std::string>{c.out, c.in}));
        GlobalGameState::ResetMapChange();
        InputHub::RemoveLock(MapController::TravelLock);
    }
}

// The side-dependent pair: leaving map 7 by its rightmost exit or another sets the check that picks
// the gate in map 10; a confirmed exit sets none and the plain arrival point is taken.
TEST_F(MapChangeTest, LeavingSevenForTenPicksTheArrivalBySideAndAConfirmedExitTakesThePlainPoint) {
    // The check has three states. True means the rightmost exit and leads to x = 3, false means
    // another walk-out exit and leads to x = -3, and an empty check leads to the plain point at x
    // = 0.5.
    const struct {
        const char* what;
        int32_t exit;
        bool walkOut;
        std::optional<bool> check;
        float targetX;
    } cases[] = {
        {"rightmost exit", 1, true, true, 3.0f},
        {"left exit", 0, true, false, -3.0f},
        {"confirmed exit", 2, false, std::nullopt, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalGameState::SetArrivalCheck(std::nullopt);
        // Rightmost goes by place: the walk-out exits stand at x = -5 and x = 5, so index 1 is the
        // rightmost one. The confirmed exit at x = 1 is index 2.
        Field seven = Build({{0, 10, {-5, 0, 0}, {-6, 0}}, {0, 10, {5, 0, 0}, {6, 0}}, {1, 10, {1, 0, 0}, {1, 0}}}, {0, 0, 0});
        // A first argument of true runs the leaving side of EnterMap. For the confirmed exit it is
        // not called, so the check stays empty as set above.
        if (c.walkOut) seven.controller->EnterMap(true, c.exit, seven.View(), nullptr, true);
        EXPECT_EQ(GlobalGameState::ArrivalCheck(), c.check);

        // The arrival is looked up by the map left. All three points of map 10 name map 7, so the
        // id alone cannot decide between them and the check has to.
        GameState::SavedMapId = 7;
        Field ten = Build({{2, 7, {0.5f, 0, 0}, {0.5f, 0}}, {2, 7, {3, 0, 0}, {3, 0}}, {2, 7, {-3, 0, 0}, {-3, 0}}}, {0, 0, 0});
        ten.controller->EnterMap(false, 0, ten.View(), nullptr, true);
        EXPECT_EQ(ten.controller->CurrentWalk->Target.x, c.targetX);
        EXPECT_EQ(GlobalGameState::ArrivalCheck(), std::nullopt) << "the entering side empties the check";
    }
}

TEST_F(MapChangeTest, AnArrivalDuringADefeatOrAQuestEntryPlacesNobodyAndFreesInputUnlessTheOverlayIsOpen) {
    Field forest = Build(Forest(), {-4, 0, 0});
    auto hud = GameObject::Create("Hud");
    auto sequencer = hud->AddComponent<HudPopupSequencer>();
    auto root = hud->AddComponent<HudRoot>();
    root->manager = sequencer;
    GlobalGameState::SetHud(root);
    // The pass without the overlay comes first and ends with the lock removed; the second adds it
    // again and must find it still held.
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay);
        auto quest = QuestProgress::Create();
        // An active resume on the quest is what makes the controller skip the arrival walk.
        // EnterMap also clears it, so it acts on one arrival only.
        quest->ResumeActive = true;
        GlobalGameState::SetCurrentQuest(quest);
        sequencer->OverlayOpen = overlay;
        InputHub::AddLock(MapController::TravelLock);
        forest.controller->EnterMap(false, 0, forest.View(), nullptr, false);
        EXPECT_FALSE(forest.controller->CurrentWalk);
        EXPECT_FALSE(quest->ResumeActive);
        EXPECT_EQ(Locked(), overlay);
        EXPECT_FALSE(GlobalGameState::IsGameplaySuspended());
    }
}

TEST_F(MapChangeTest, TheArrivalWalkEndsAtItsTargetStuckOrAfterFiveSecondsAndWaitsForTheOverlay) {
    // The frame limits follow from 60 frames a second. Two units at speed 4 take 0.5 seconds,
    // about 30 frames. A soul that does not move is given up after 60 frames. At speed 0.7 it
    // covers 3.5 of 16 units in five seconds, so the walk ends at frame 300. The yaw of 270 faces
    // negative x, from x = 2 towards the origin.
    const struct {
        const char* what;
        Vector3 soulAt;
        Vector2 gate;
        float speed;
        ArrivalWalk::Outcome outcome;
        int minFrames, maxFrames;
        float yaw;  // after the walk; -1 for unturned
    } cases[] = {
        {"target at the start", {-2, 0, 0}, {-2, 0}, 4.0f, ArrivalWalk::Outcome::Arrived, 0, 2, -1.0f},
        {"along x", {-4, 0, 0}, {-2, 0}, 4.0f, ArrivalWalk::Outcome::Arrived, 25, 40, -1.0f},
        {"along z: faces the guide's side (none: the origin)", {2, 0, 0}, {2, 2}, 4.0f, ArrivalWalk::Outcome::Arrived, 25, 40, 270.0f},
        {"stuck", {-4, 0, 0}, {-2, 0}, 0.0f, ArrivalWalk::Outcome::GaveUp, 60, 64, -1.0f},
        {"too slow", {-8, 0, 0}, {8, 0}, 0.7f, ArrivalWalk::Outcome::GaveUp, 300, 304, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::SavedMapId = 1;
        Field forest = Build({{2, 1, {c.soulAt.x, 0, c.soulAt.z}, c.gate, true}}, c.soulAt);
        forest.soul->speed = c.speed;
        forest.controller->EnterMap(false, 0, forest.View(), nullptr, false);
        // The walk is held in a local, so its result and frames are read from this walk whatever
        // the controller does with its own reference afterwards.
        const auto walk = forest.controller->CurrentWalk;
        // The limit of 400 frames lies above the longest allowed walk of 304, so a wait that runs
        // out means the walk did not end by its own rules.
        ASSERT_TRUE(StepUntil([&] { return walk->Result != ArrivalWalk::Outcome::Walking; }, 400));
        EXPECT_EQ(walk->Result, c.outcome);
        EXPECT_GE(walk->EndFrame - walk->StartFrame, c.minFrames);
        EXPECT_LE(walk->EndFrame - walk->StartFrame, c.maxFrames);
        EXPECT_EQ(engine::Debug::Contains(engine::LogType::Warning, MapController::GaveUpLog),
                  c.outcome == ArrivalWalk::Outcome::GaveUp);
        if (c.yaw >= 0.0f) EXPECT_NEAR(forest.soul->transform()->eulerAngles().y, c.yaw, 0.01f);
        else EXPECT_NEAR(forest.soul->transform()->eulerAngles().y, 0.0f, 0.01f);
        // Input is freed after a walk that gave up as well as after one that arrived, so a blocked
        // soul does not leave the player locked.
        EXPECT_FALSE(Locked());
        engine::Debug::ClearCaptured();
    }
}

TEST_F(MapChangeTest, WhileTheOverlayIsOpenTheWalkWaitsWithoutCountingAndTheChangeDoesNotFinish) {
    GameState::SavedMapId = 1;
    Field forest = Build(Forest(), {-4, 0, 0});
    auto hud = GameObject::Create("Hud");
    auto sequencer = hud->AddComponent<HudPopupSequencer>();
    auto root = hud->AddComponent<HudRoot>();
    root->manager = sequencer;
    GlobalGameState::SetHud(root);
    sequencer->OverlayOpen = true;
    GlobalGameState::SetIsChangingMap(true);
    forest.controller->EnterMap(false, 0, forest.View(), nullptr, false);
    // At 60 frames a second, 400 frames are more than the five seconds after which a walk gives
    // up, and far more than the 60 frames allowed without movement. Still walking with no time
    // elapsed therefore shows that neither limit ran.
    engine::Player::Step(400);
    const auto walk = forest.controller->CurrentWalk;
    EXPECT_EQ(walk->Result, ArrivalWalk::Outcome::Walking);
    EXPECT_EQ(walk->Elapsed, 0.0f);
    EXPECT_EQ(forest.soul->transform()->position(), Vector3(-4, 0, 0));
    EXPECT_TRUE(GlobalGameState::IsChangingMap()) << "the finish waits for the overlay too";

    sequencer->OverlayOpen = false;
    ASSERT_TRUE(StepUntil([&] { return walk->Result != ArrivalWalk::Outcome::Walking; }));
    EXPECT_EQ(walk->Result, ArrivalWalk::Outcome::Arrived);
    // No further frame is stepped: by the step in which the walk is seen to have arrived, the
    // change has finished too.
    EXPECT_FALSE(GlobalGameState::IsChangingMap());
}

TEST_F(MapChangeTest, TheFinishTurnsTheMembersNavigationBackOnOnceAndStartsThePendingEventOfThisMap) {
    Field forest = Build(Forest(), {-4, 0, 0});
    // The members cover the separate cases: an ordinary one, the body the player drives, one in
    // the keep-still state, and one without a status set-up. Leaving turns navigation off for the
    // first three alike; the difference shows when the next map is finished.
    const Ref<Walker> member = PartyMember(forest, "Member");
    const Ref<Walker> driven = PartyMember(forest, "Driven");
    driven->gameObject()->set_tag(MapController::AlternatePlayerTag);
    const Ref<Walker> resting = PartyMember(forest, "Resting");
    resting->stateId = MapController::KeepStillState;
    PartyMember(forest, "Prop", false);

    // Leaving stops every member's navigation; a member without a status set-up is passed over.
    forest.controller->ExitRequested = true;
    forest.controller->ExitArmed = true;
    forest.hub->OnExitTouched(1);
    EXPECT_FALSE(NavigationOn(member));
    EXPECT_FALSE(NavigationOn(driven));
    EXPECT_FALSE(NavigationOn(resting));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name().starts_with("Village"); }));
    ASSERT_TRUE(StepUntilIdle());
    // The trip is closed by hand, so that each pass of the loop below sets the changing flag
    // itself and sees its own controller clear it.
    GlobalGameState::ResetMapChange();

    // The pending event of the forest: a script of one line, so its start is seen as it plays.
    Write("event/3.asset", R"({"type": "EventScriptAsset", "name": "3", "fields": {
      "Repeatable": true, "Lines": [{"Label": "start", "Command": "Nop", "Arguments": []}]}})");
    Write("event.json", R"({"entries": [{"address": "Event/Script/3", "type": "EventScriptAsset", "file": "event/3.asset"}]})");
    addressables::Addressables::LoadContentCatalogAsync("event.json").WaitForCompletion();
    std::vector<std::string> started;
    EventScriptPlayer::EventStarted().Add(
        [&] { started.push_back(EventScriptPlayer::Instance()->CurrentScript()->Name()); }, this);

    GlobalGameState::SetCurrentMapId(3);
    // The pending text is compared with the current map, which is 3. "0" and "1" therefore start
    // nothing, and "3" plays the script registered above under that number.
    const struct {
        const char* text;
        bool starts;
    } events[] = {{"0", false}, {"1", false}, {"3", true}};
    for (const auto& e : events) {
        SCOPED_TRACE(e.text);
        GameState::TextTableA[MapController::PendingEventKey] = e.text;
        Field next = Build(Forest(), {-4, 0, 0});
        const Ref<Walker> again = PartyMember(next, "Member");
        const Ref<Walker> other = PartyMember(next, "Driven");
        other->gameObject()->set_tag(MapController::AlternatePlayerTag);
        // Navigation is turned off by hand, as leaving a map would do. Otherwise the check for the
        // ordinary member would pass without the finish having done anything.
        again->GetComponent<AiNavigationController>()->SetControlFlags(false);
        other->GetComponent<AiNavigationController>()->SetControlFlags(false);
        GlobalGameState::SetIsChangingMap(true);
        engine::Player::Step();
        EXPECT_FALSE(GlobalGameState::IsChangingMap());
        EXPECT_TRUE(NavigationOn(again));
        EXPECT_FALSE(NavigationOn(other)) << "the body the player drives stays as it is";
        EXPECT_EQ(started, e.starts ? std::vector<std::string>{"3"} : std::vector<std::string>{});
        // The script has to end before the next part, so that the second change is left open
        // because of the controller's own rule and not because an event is playing.
        ASSERT_TRUE(StepUntil([] { return !EventScriptPlayer::IsPlaying(); }));
        started.clear();

        GlobalGameState::SetIsChangingMap(true);
        engine::Player::Step(2);
        EXPECT_TRUE(GlobalGameState::IsChangingMap()) << "a controller finishes one change";
        // The controller has used up its one finish and will not clear the flag again, so it is
        // reset here before the next pass builds a new field.
        GlobalGameState::ResetMapChange();
        engine::Debug::ClearCaptured();
    }
    EventScriptPlayer::EventStarted().RemoveOwner(this);
}

}  // namespace map_change_test
}  // namespace orvane
