/*
 * These tests drive one EventFlowService per test and check what it leaves behind in global state:
 * the objective values, the map graph, the affection store, the battle, the HUD and the registered
 * characters. The fixture empties the map graph, battle and HUD globals, so each test starts
 * without them and creates the scene objects it needs. Several cases make the same call first
 * without and then with its target object, to show that an absent object is tolerated. Results are
 * read from the globals, from the objects themselves or from the captured log.
 */
#include "presentation/events/EventFlowService.h"
#include "presentation/events/FlowServiceHooks.h"
#include "character/status/StatusSetup.h"
#include "character/ai/AiNavigationController.h"
#include "engine/ai/NavMeshAgent.h"

#include "boot/scenes/MapGraphHost.h"
#include "field/stage/SoulSkillFlags.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/AffectionStore.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/battle/CaptionPanel.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/panels/BattleUnitPanelList.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterComponent.h"
#include "support/CharacterStubs.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvane {
namespace {

// Counts its refreshes and the status data id each one saw.
class RefreshCounter : public CharacterComponent {
public:
    std::vector<int32_t> Refreshed;
    // Reads the id at the moment of the call, so a refresh that came before the id was written
    // would record the old value instead of the new one.
    void Refresh() override { Refreshed.push_back(StatusObject->StatusDataId()); }
};

class EventFlowServiceTest : public gstest::FreshGameState {
protected:
    // The base fixture runs first. The map graph, battle and HUD are then emptied by hand, so that
    // an object published by an earlier test cannot answer here. The unit panels are not reset
    // here, so the test that creates them clears them itself.
    void SetUp() override {
        gstest::FreshGameState::SetUp();
        engine::Debug::ClearCaptured();
        GlobalGameState::SetMapGraph({});
        GlobalGameState::SetBattle({});
        GlobalGameState::SetHud({});
    }
    EventFlowService service_;
};

TEST_F(EventFlowServiceTest, AnEmptyNavigationTargetChangesNothingAndStillSearches) {
    auto host = engine::GameObject::Create("Graph")->AddComponent<MapGraphHost>();
    // Adding the component is enough to publish the host as the map graph. The cast turns the host
    // into the interface pointer, so both sides compare as the same type.
    ASSERT_EQ(GlobalGameState::MapGraph().get(), static_cast<IMapGraphProvider*>(host.get()));
    auto& graph = host->Graph();
    // Recognisable values go in first, so that an unwanted write by the next call would show.
    GameState::ObjectiveText.SetValue("before");
    GameState::ObjectiveMapId.SetValue(7);
    GameState::ObjectiveTargetName.SetValue("key");

    // With the first and fourth arguments empty, the three objective values stay as they were,
    // although a suffix and a map id are given. The search still runs for map 4242 and answers
    // false, as the graph has no edges yet.
    EXPECT_FALSE(service_.SetNavigationTarget("", "x", 4242, "", "suffix"));
    EXPECT_EQ(GameState::ObjectiveText.Value(), "before");
    EXPECT_EQ(GameState::ObjectiveMapId.Value(), 7);
    EXPECT_EQ(GameState::ObjectiveTargetName.Value(), "key");
    EXPECT_EQ(graph.SearchCount(), 1);
    EXPECT_EQ(graph.LastTargetMapId(), 4242);

    // The edges 1 to 2 and 2 to 3 make map 3 reachable from the current map 1, so the next call
    // can answer true.
    graph.CurrentMapId = 1;
    graph.AddEdge(1, 2);
    graph.AddEdge(2, 3);
    // Must be set before the call: the search is expected to use its variant while the phase is 1.
    GameState::DayPhase = 1;
    EXPECT_TRUE(service_.SetNavigationTarget("Go", "", 3, "Gate", "now"));
    // The text is built from the first argument, the separator and the last argument.
    EXPECT_EQ(GameState::ObjectiveText.Value(), std::string("Go") + EventFlowService::TargetSeparator + "now");
    EXPECT_EQ(GameState::ObjectiveTargetName.Value(), "Gate");
    EXPECT_EQ(GameState::ObjectiveMapId.Value(), 7) << "map 3 has no map row here";
    EXPECT_TRUE(graph.LastVariant());
    EXPECT_EQ(graph.LastTargetKey(), "Gate");

    // A later scene's host replaces the first; without any host the search answers false.
    auto next = engine::GameObject::Create("Graph2")->AddComponent<MapGraphHost>();
    EXPECT_EQ(GlobalGameState::MapGraph().get(), static_cast<IMapGraphProvider*>(next.get()));
    GlobalGameState::SetMapGraph({});
    EXPECT_FALSE(service_.SetNavigationTarget("", "", 3, "", ""));
}

// Bits are dropped before Bind and again after OnScriptEnd, which releases the counter. In between
// they accumulate: 0b100 and 0b001 give 0b101. TestAndSet(0b110) then returns the part that was
// already set, 0b100, and adds the rest, leaving 0b111. The later 0b1000 never arrives.
TEST_F(EventFlowServiceTest, CounterBitsNeedABoundCounter) {
    auto counter = engine::GameObject::Create("Counter")->AddComponent<SoulSkillFlags>();
    service_.SetCounterBits(0b100);
    EXPECT_EQ(counter->Bits, 0);
    service_.Bind(counter);
    service_.SetCounterBits(0b100);
    service_.SetCounterBits(0b001);
    EXPECT_EQ(counter->Bits, 0b101);
    EXPECT_EQ(counter->TestAndSet(0b110), 0b100);
    service_.OnScriptEnd(false);
    service_.SetCounterBits(0b1000);
    EXPECT_EQ(counter->Bits, 0b111);
}

TEST_F(EventFlowServiceTest, WithoutTheFieldsHooksTheTargetIsWrittenButNoRouteSearchedAndNoBitSet) {
    // Scope guard for the two static hooks: its member initialisers take the current pointers and
    // leave null behind, and the destructor puts them back on every way out of the test. Without
    // it, later tests in the same process would run without hooks.
    struct Unset {
        FlowServiceHooks::SearchRouteFn* search = std::exchange(FlowServiceHooks::SearchRoute, nullptr);
        FlowServiceHooks::SetCounterBitsFn* bits = std::exchange(FlowServiceHooks::SetCounterBits, nullptr);
        ~Unset() {
            FlowServiceHooks::SearchRoute = search;
            FlowServiceHooks::SetCounterBits = bits;
        }
    } unset;
    auto host = engine::GameObject::Create("Graph")->AddComponent<MapGraphHost>();
    auto& graph = host->Graph();
    // Map 2 is reachable from map 1, so the false answer and the search count of 0 come from the
    // absent hook and not from a missing route.
    graph.CurrentMapId = 1;
    graph.AddEdge(1, 2);
    auto counter = engine::GameObject::Create("Counter")->AddComponent<SoulSkillFlags>();
    // The counter is bound, so bits that stay 0 can only be explained by the absent hook.
    service_.Bind(counter);

    EXPECT_FALSE(service_.SetNavigationTarget("Go", "", 2, "Gate", "now"));
    EXPECT_EQ(GameState::ObjectiveTargetName.Value(), "Gate");
    EXPECT_EQ(graph.SearchCount(), 0);
    service_.SetCounterBits(0b100);
    EXPECT_EQ(counter->Bits, 0);
}

// 90 + 30 is held at 100 and 10 - 30 at 0. The following -40 gives 60, which shows that the
// bounded value is what gets stored; an unbounded 120 would have given 80. Character 9 has no
// entry, so the call logs an error that names it.
TEST_F(EventFlowServiceTest, AffectionStopsAtItsBounds) {
    AffectionStore::Entries = {AffectionT{5, 90}, AffectionT{6, 10}};
    service_.AddAffection(5, 30);
    service_.AddAffection(6, -30);
    EXPECT_EQ(AffectionStore::Find(5)->Value, 100);
    EXPECT_EQ(AffectionStore::Find(6)->Value, 0);
    service_.AddAffection(5, -40);
    EXPECT_EQ(AffectionStore::Find(5)->Value, 60);
    service_.AddAffection(9, 1);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "character 9"));
}

TEST_F(EventFlowServiceTest, FlagsAndHudStepsWorkWithAndWithoutTheirObjects) {
    // No battle or HUD is set at this point, so these calls must return quietly.
    EXPECT_NO_THROW(service_.SetBattleFlag(3));
    EXPECT_NO_THROW(service_.RefreshChart());
    EXPECT_NO_THROW(service_.RestoreCheckpoint());
    service_.SetAlternateHudMode(2);
    EXPECT_EQ(GameState::AlternateHudMode, 2);
    // This is static state, so it is put back by hand before the HUD steps below.
    GameState::AlternateHudMode = 0;

    auto battle = engine::GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    service_.SetBattleFlag(3);
    EXPECT_TRUE(battle->IsBootstrapSuppressed());

    auto hud = engine::GameObject::Create("Hud")->AddComponent<HudRoot>();
    hud->manager = hud->gameObject()->AddComponent<HudPopupSequencer>();
    hud->manager->chartHolder = hud->gameObject()->AddComponent<HudChartHolder>();
    hud->manager->mapSelectObject = engine::GameObject::Create("Popup");
    GlobalGameState::SetHud(hud);
    service_.RefreshChart();
    EXPECT_EQ(hud->manager->chartHolder->RefreshCount(), 1) << "the chart's state is refreshed";
    EXPECT_EQ(hud->manager->chartHolder->UpdateCount(), 0) << "not recomputed";
    // RestoreCheckpoint closes the popup only while Busy is true. The HUD has no window loader
    // yet, so the call also has to cope with that being null.
    battle->Busy.SetValue(true);
    service_.RestoreCheckpoint();
    // The popup is checked after a frame has run; a reference to a destroyed object then tests
    // false.
    engine::Player::Step();
    EXPECT_FALSE(hud->manager->mapSelectObject) << "in a battle without a window loader";

    // The unit windows close with the popup, and only while a battle runs.
    hud->manager->mapSelectObject = engine::GameObject::Create("Popup");
    hud->windowLoader = hud->gameObject()->AddComponent<UiWindowLoader>();
    hud->windowLoader->unitWindowContainer = engine::GameObject::Create("Windows");
    auto panels = engine::GameObject::Create("Panels")->AddComponent<BattleUnitPanelList>();
    // Adding the list component publishes it as the global unit panels, which is how the service
    // reaches it.
    ASSERT_EQ(GlobalGameState::UnitPanels(), panels);
    auto panel = engine::GameObject::Create("Panel")->AddComponent<HudChartHolder>();
    panels->AddPanel(panel);
    panels->Header = engine::GameObject::Create("Header")->AddComponent<CaptionPanel>();
    // The idle case comes first, because the same popup and window container must survive it to be
    // closed by the busy case below.
    battle->Busy.SetValue(false);
    service_.RestoreCheckpoint();
    engine::Player::Step();
    EXPECT_TRUE(hud->manager->mapSelectObject) << "no battle runs: the popup stays";
    EXPECT_TRUE(hud->windowLoader->unitWindowContainer);
    battle->Busy.SetValue(true);
    service_.RestoreCheckpoint();
    engine::Player::Step();
    EXPECT_FALSE(hud->manager->mapSelectObject);
    EXPECT_FALSE(hud->windowLoader->unitWindowContainer);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(panels->Header);
    EXPECT_TRUE(panels->Panels.empty());
    // These globals would otherwise keep pointing at this test's objects after it ends.
    GlobalGameState::SetUnitPanels({});
    GlobalGameState::SetHud({});
    GlobalGameState::SetBattle({});
}

// The arguments after the name are the status data id, a behaviour address and a second setting. A
// zero or an empty string means that the value is left as it is.
TEST_F(EventFlowServiceTest, SettingUpACharacterTouchesOnlyWhatIsGiven) {
    // Needed before the behaviour at the end of the test can be loaded by its address.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    service_.SetupCharacter("Nobody", 3, "", 4);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, std::string("Nobody") + EventFlowService::MissingCharacterLog));

    auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    auto hero = engine::GameObject::Create("Hero")->AddComponent<testsupport::RecordingCharacter>();
    hero->Components = std::make_shared<CharacterComponentBundle>();
    auto component = hero->gameObject()->AddComponent<RefreshCounter>();
    hero->Components->Component = component;
    directory->Registry->RegisterCharacter(hero, "Hero");
    engine::Debug::ClearCaptured();

    service_.SetupCharacter("Hero", 0, "", 0);
    EXPECT_TRUE(component->Refreshed.empty());
    EXPECT_EQ(component->StatusObject->StatusDataId(), 0);
    EXPECT_EQ(component->StatusObject->SecondSetting, 0);
    // The second setting is written without a refresh; only a new status data id brings one.
    service_.SetupCharacter("Hero", 0, "", 6);
    EXPECT_TRUE(component->Refreshed.empty());
    EXPECT_EQ(component->StatusObject->SecondSetting, 6);
    // The counter sees 12, so the id is written before Refresh runs. The second setting stays 6
    // because 0 is not written, and the behaviour address raises no error on a component that is
    // not a StatusSetup.
    service_.SetupCharacter("Hero", 12, "Ai/Tree", 0);
    EXPECT_EQ(component->Refreshed, std::vector<int32_t>{12}) << "set up first, then refreshed";
    EXPECT_EQ(component->StatusObject->SecondSetting, 6);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 0u);

    // A character without a component is only checked for.
    hero->Components->Component = {};
    EXPECT_NO_THROW(service_.SetupCharacter("Hero", 5, "", 5));

    // A behaviour address loads into the AI controller of a status set-up component.
    auto npc = engine::GameObject::Create("Npc")->AddComponent<testsupport::RecordingCharacter>();
    npc->Components = std::make_shared<CharacterComponentBundle>();
    auto setup = npc->gameObject()->AddComponent<StatusSetup>();
    npc->Components->Component = setup;
    npc->gameObject()->AddComponent<engine::NavMeshAgent>()->set_enabled(false);
    auto controller = npc->gameObject()->AddComponent<AiNavigationController>();
    controller->Character = npc;
    setup->AiController = controller;
    directory->Registry->RegisterCharacter(npc, "Npc");
    // Only the address is given here, so the loaded behaviour cannot be a side effect of a status
    // change.
    service_.SetupCharacter("Npc", 0, "Idle", 0);
    EXPECT_TRUE(controller->CurrentBehaviour) << "BehaviourTree/Idle";
}

}  // namespace
}  // namespace orvane
