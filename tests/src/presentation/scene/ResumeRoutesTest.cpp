/*
 * Tests how a saved game is taken up again and how an object shows itself depending on the current
 * map. The stored last map and the day phase select a scene, and input stays locked from the
 * request until SceneDirector has completed the switch. One special mode leaves out the switch and
 * plays an event script on a fixed map. The tests share static game state, input locks and the
 * director, which the fixture supplies, and they step the player until a requested switch has
 * ended.
 */
#include "presentation/scene/GameResumeRoutes.h"
#include "presentation/scene/MapFlagVisibility.h"
#include "src/presentation/ResumeFixture.h"

#include "boot/scenes/SceneRoot.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "input/InputHub.h"

#include <stdexcept>

namespace orvane {
namespace {

using engine::Player;
using engine::Ref;
using resumetest::ResumeFixture;

// Each entry adds 0 or 1 to the count. An empty text is found in every message, so passing one
// counts all entries of that type.
size_t Logged(engine::LogType type, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : engine::Debug::Captured())
        count += entry.type == type && entry.message.find(text) != std::string::npos;
    return count;
}

SwitchRequest To(const std::string& scene) { return {scene, SceneRoot::CreateParameter(), "", "", ""}; }

using ResumeRoutesTest = ResumeFixture;

TEST_F(ResumeRoutesTest, WithoutAUsableLastMapNothingHappens) {
    // These stand for an absent, empty, non-numeric, unusable and too large id. 4294967300 is 2^32
    // + 4, so cutting it to 32 bits would give 4, the map that the other tests resume at. It has
    // to be refused, not wrapped.
    const std::optional<std::string> texts[] = {std::nullopt, "", "abc", "77", "4294967300"};
    for (const auto& text : texts) {
        SetLastMap(text);
        // A marker value set anew in each round, so that a map id written by Resume would show.
        GlobalGameState::SetCurrentMapId(-5);
        GameResumeRoutes::Resume();
        const std::string what = text.value_or("absent");
        EXPECT_FALSE(InputHub::HasLock(InputLock::Block)) << what;
        EXPECT_FALSE(GameResumeRoutes::AwaitingSwitch()) << what;
        EXPECT_EQ(GlobalGameState::CurrentMapId(), -5) << what;
    }
    // Checked after the loop, because none of the five texts may have asked for a switch.
    EXPECT_FALSE(SceneDirector::Instance()->IsSwitching()) << "no switch was asked for";
}

class ResumeAtLastMap : public ResumeFixture, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(ResumeAtLastMap, SwitchesToTheSceneOfTheParityWithInputLockedUntilTheSwitchCompletes) {
    const auto [parity, scene] = GetParam();
    // The same map 4 leads to a different scene for each phase: 1 gives Village_Day and 0 gives
    // Village_Night.
    GameState::DayPhase = parity;
    SetLastMap("4");
    auto director = SceneDirector::Instance();
    ASSERT_TRUE(director);
    std::vector<std::string> seen;
    director->SwitchLoaded.Add([&](const std::string&, const std::string& to) {
        // The lock is read while the event is being raised and stored with the scene name, so one
        // comparison later checks both the order of events and the lock at each of them.
        seen.push_back("loaded " + to + (InputHub::HasLock(InputLock::Block) ? " locked" : ""));
    });
    director->SwitchCompleted.Add([&](const std::string&, const std::string& to) {
        seen.push_back("completed " + to + (InputHub::HasLock(InputLock::Block) ? " locked" : ""));
    });
    // Counted after the test added its own handler, so the difference of one below is the handler
    // that Resume adds.
    const size_t handlers = director->SwitchCompleted.size();

    GameResumeRoutes::Resume();
    EXPECT_TRUE(InputHub::HasLock(InputLock::Block));
    EXPECT_TRUE(director->IsSwitching());
    EXPECT_TRUE(GameResumeRoutes::AwaitingSwitch());
    EXPECT_EQ(director->SwitchCompleted.size(), handlers + 1);
    // The map id is set as soon as the resume is requested, while the switch itself is still
    // running.
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 4);

    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_EQ(director->ActiveSceneName(), scene);
    // The test's completed handler was added before Resume's and still sees the lock. Input is
    // therefore released after that handler ran, not at the loaded event.
    EXPECT_EQ(seen, (std::vector<std::string>{std::string("loaded ") + scene + " locked",
                                              std::string("completed ") + scene + " locked"}));
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block)) << "lifted once the switch completed";
    EXPECT_FALSE(GameResumeRoutes::AwaitingSwitch());
    EXPECT_EQ(director->SwitchCompleted.size(), handlers) << "the handler removed itself";
}

// The suffix comes from the first value of the pair, giving the readable test names Parity1 and
// Parity0.
INSTANTIATE_TEST_SUITE_P(Parity, ResumeAtLastMap,
                         ::testing::Values(std::make_pair(1, "Village_Day"), std::make_pair(0, "Village_Night")),
                         [](const auto& info) { return "Parity" + std::to_string(info.param.first); });

TEST_F(ResumeRoutesTest, ARefusedSwitchTakesBackTheLockAndTheHandler) {
    SetLastMap("4");
    auto director = SceneDirector::Instance();
    // A switch already under way makes the director refuse the next request. Resume passes the
    // exception on but must first undo what it set up, or input would stay blocked with no switch
    // to lift the lock.
    director->SwitchScene(To("Elsewhere"));
    const size_t handlers = director->SwitchCompleted.size();
    EXPECT_THROW(GameResumeRoutes::Resume(), std::logic_error);
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block));
    EXPECT_FALSE(GameResumeRoutes::AwaitingSwitch());
    EXPECT_EQ(director->SwitchCompleted.size(), handlers);

    // A lock held before stays with its holder.
    InputHub::AddLock(InputLock::Block);
    // The rollback may take back just the lock that this call added. Here the lock was held
    // beforehand, so it has to outlast the exception.
    EXPECT_THROW(GameResumeRoutes::ResumeAtLastMap(), std::logic_error);
    EXPECT_TRUE(InputHub::HasLock(InputLock::Block));
    // The refused requests do not disturb the running switch, which still arrives at its own
    // scene.
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_EQ(director->ActiveSceneName(), "Elsewhere");
}

TEST_F(ResumeRoutesTest, ModeTenPlaysACopyOfTheSpecialScriptOnMapNineWithoutASwitch) {
    GameState::SpecialModeId = GameResumeRoutes::SpecialRouteMode;
    // A usable last map is stored on purpose: this mode must ignore it and set the route's own map
    // id.
    SetLastMap("4");
    auto player = EventScriptPlayer::Instance();
    // Gives the backlog an entry, so that the count of 0 below proves that the route emptied it.
    player->GetBacklog().Add(BacklogRequest("Intro", "Mira", "speaker.mira", "Hello", "intro.1"));
    std::vector<std::string> started;
    EventScriptPlayer::EventStarted().Add([&] { started.push_back(player->CurrentScript()->Name()); });

    GameResumeRoutes::Resume();
    EXPECT_EQ(player->GetBacklog().Count(), 0);
    EXPECT_EQ(GlobalGameState::CurrentMapId(), GameResumeRoutes::SpecialRouteMapId);
    EXPECT_EQ(GameState::SpecialModeId, GameResumeRoutes::SpecialRouteMode)
        << "the cycle restarted, the route's mode kept for the epilogue's end";
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block));
    Player::Step();
    // The "(Clone)" suffix is what the engine adds to an instantiated copy, so the name shows that
    // the player runs a copy and not the loaded asset.
    EXPECT_EQ(started, (std::vector<std::string>{"SpecialModeEpilogue(Clone)"}));
    EXPECT_FALSE(SceneDirector::Instance()->IsSwitching());
    EXPECT_EQ(SceneDirector::Instance()->ActiveSceneName(), "Hub");
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("Event/Script/SpecialModeEpilogue"), 0)
        << "the load is released, the copy plays";
    EXPECT_EQ(Logged(engine::LogType::Error, ""), 0u);
}

TEST_F(ResumeRoutesTest, ASpecialScriptThatFailsToLoadPlaysNothing) {
    GameState::SpecialModeId = GameResumeRoutes::SpecialRouteMode;
    addressables::Addressables::SetFailingKey("Event/Script/SpecialModeEpilogue");
    GameResumeRoutes::Resume();
    Player::Step();
    // Exactly one error with the route's own text and no logged exception: the failed load is
    // handled inside the route and does not escape from it.
    EXPECT_EQ(Logged(engine::LogType::Error, std::string(GameResumeRoutes::SpecialScriptFailedLog)), 1u);
    EXPECT_EQ(Logged(engine::LogType::Exception, ""), 0u);
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
}

// A sign kept across scene loads, hidden until a test shows it.
Ref<MapFlagVisibility> Sign() {
    auto object = engine::GameObject::Create("Sign");
    // Switched off before the component is added, so that its enable code first runs when a test
    // activates the object.
    object->SetActive(false);
    // The tests load other scenes while they hold the sign, and a normal object would be destroyed
    // with its scene.
    engine::Object::DontDestroyOnLoad(object.get());
    return object->AddComponent<MapFlagVisibility>();
}

using MapFlagVisibilityTest = ResumeFixture;

// Without a director the engine's active scene decides.
TEST_F(MapFlagVisibilityTest, ShowsInTheScenesOfAFlaggedMapOnly) {
    // The loop must run on the engine's active scene, so no director may exist here. The same
    // check at the end shows that the sign did not create one by asking for it.
    ASSERT_FALSE(SceneDirector::HasInstance());
    auto sign = Sign();
    const std::pair<const char*, bool> cases[] = {
        {"Well", true}, {"WellTop", true}, {"Village_Night", false}, {"Village_Day", false}, {"Hub", false}};
    for (const auto& [scene, shown] : cases) {
        engine::SceneManager::LoadScene(scene);
        // Activation triggers the check, and the component may switch the object off again at
        // once. That is why activeSelf can be false right after this call.
        sign->gameObject()->SetActive(true);
        EXPECT_EQ(sign->gameObject()->activeSelf(), shown) << scene;
        // Hidden again so that the next round's activation is a real change and runs the check for
        // the new scene.
        sign->gameObject()->SetActive(false);
    }
    EXPECT_FALSE(SceneDirector::HasInstance());
}

TEST_F(MapFlagVisibilityTest, FollowsTheSwitchesWhileShown) {
    auto director = SceneDirector::Instance();
    director->SwitchScene(To("Well"));
    ASSERT_TRUE(StepUntilIdle(director));
    auto sign = Sign();
    sign->gameObject()->SetActive(true);
    EXPECT_TRUE(sign->gameObject()->activeSelf()) << "the director's scene is the well's second scene";

    director->SwitchScene(To("Village_Day"));
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    director->SwitchScene(To("WellTop"));
    ASSERT_TRUE(StepUntilIdle(director));
    // WellTop would show the sign if it were activated there, as the scene table of the previous
    // test has it. Village_Day hid the sign, so it no longer reacts to switches and something else
    // must activate it again.
    EXPECT_FALSE(sign->gameObject()->activeSelf()) << "a hidden sign hears no switch";
}

}  // namespace
}  // namespace orvane
