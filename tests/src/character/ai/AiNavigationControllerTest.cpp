/*
 * Drives an enemy's navigation controller through parking, tree loading, control flags, script
 * events and hits, then compares the flag it reports with what its tree, agent and obstacle are
 * really doing. The flag and the tree are checked separately because they can differ: control can
 * be on while a playing script keeps the tree off. A zero move in the stub character's record is
 * the sign that the controller stopped it, so several tests clear that record just before the call
 * they measure. The last test leaves the controller out and ticks a tree of game tasks on a bare
 * object.
 */
#include "AiFixture.h"

#include "event/player/EventScriptPlayer.h"

#include "bt/ExternalBehaviorTree.h"

#include <filesystem>

namespace aitest {
namespace {

using AiController = AiTest;

// A missing component, a disabled one and a status other than Running all give false, so a failed
// expectation does not tell which of them it was.
bool TreeRuns(const Npc& npc) {
    const auto tree = npc.object->GetComponent<bt::BehaviorTree>();
    return tree && tree->enabled() && tree->ExecutionStatus() == bt::TaskStatus::Running;
}

// Adds one per zero vector, so moves of (0,0), (1,0), (0,0) count as 2. The count covers all moves
// since the Npc was built or last cleared.
size_t ZeroMoves(const Npc& npc) {
    size_t n = 0;
    for (const Vector2& m : npc.character->moves) n += m == Vector2(0.0f, 0.0f);
    return n;
}

TEST_F(AiController, ConfigureParksAsAnObstacleAndTheAgentNeverMovesTheBody) {
    Npc npc("Enemy", Vector3(2, 0, 1), 7);
    // Seeded with a name so that the empty check below proves Configure clears it.
    npc.controller->CurrentTargetName = "8";
    npc.controller->Configure({}, {});
    EXPECT_TRUE(npc.obstacle->enabled());
    EXPECT_FALSE(npc.agent->enabled());
    EXPECT_TRUE(npc.obstacle->carving());
    EXPECT_FLOAT_EQ(npc.obstacle->radius(), 0.3f);
    EXPECT_TRUE(npc.controller->CurrentTargetName.empty());
    EXPECT_EQ(ZeroMoves(npc), 1u) << "parking stops the character";

    npc.controller->SwitchToAgent();
    EXPECT_FALSE(npc.obstacle->enabled());
    EXPECT_TRUE(npc.agent->enabled());
    // The agent may only plan: WalkingCharacter moves the transform from its move input, and an
    // agent that wrote it too would compete with that.
    EXPECT_FALSE(npc.agent->updatePosition());
    EXPECT_FALSE(npc.agent->updateRotation());
    EXPECT_FLOAT_EQ(npc.agent->radius(), 0.1f);
    EXPECT_FLOAT_EQ(npc.agent->stoppingDistance(), 0.5f);
    EXPECT_EQ(npc.agent->avoidancePriority(), 0);
    EXPECT_EQ(npc.Position(), Vector3(2, 0, 1));
}

TEST_F(AiController, ControlOnTwiceReenablesATreeATaskStoppedAndAScriptKeepsItOff) {
    Npc npc("Enemy", Vector3(0, 0, 0), 7);
    npc.controller->LoadDefaultBehaviour("Wander");
    ASSERT_TRUE(npc.controller->DefaultBehaviour);
    EXPECT_FALSE(TreeRuns(npc)) << "installed, not started";
    npc.controller->SetControlFlags(true);
    Frame();
    EXPECT_TRUE(TreeRuns(npc));

    // Stops the tree behind the controller's back. The flag is still true, so the next call sets
    // true over true, and a controller that reacted only to changes would leave the tree stopped.
    npc.object->GetComponent<bt::BehaviorTree>()->DisableBehavior();
    npc.controller->SetControlFlags(true);
    EXPECT_TRUE(TreeRuns(npc)) << "the unchanged value is applied directly";

    npc.controller->SetControlFlags(false);
    EXPECT_FALSE(TreeRuns(npc));
    EventScriptPlayer::Instance()->SetPlaying(true);
    npc.Clear();
    npc.controller->SetControlFlags(true);
    EXPECT_TRUE(npc.controller->GetControlFlags());
    EXPECT_FALSE(TreeRuns(npc)) << "no tree while a script plays";
    EXPECT_EQ(ZeroMoves(npc), 1u);
    // The player is reached through a shared instance, so the playing state is put back before the
    // lock is tested.
    EventScriptPlayer::Instance()->SetPlaying(false);

    // The flag is still true from the call made during the script, so a false that got through
    // would show.
    npc.controller->ControlLocked = true;
    npc.controller->SetControlFlags(false);
    EXPECT_TRUE(npc.controller->GetControlFlags()) << "a locked controller ignores every call";
}

// Three loads in a row, one with an empty name. If each left its own subscription, switching
// control off once would record several zero moves instead of one; the record is cleared after
// switching on so that only the switch-off is counted.
TEST_F(AiController, RepeatedLoadsLeaveOneSubscription) {
    Npc npc("Enemy", Vector3(0, 0, 0), 7);
    npc.controller->LoadDefaultBehaviour("Wander");
    npc.controller->LoadDefaultBehaviour({});
    npc.controller->LoadBehaviour("Idle");
    EXPECT_TRUE(npc.controller->IsSubscribed());
    npc.controller->SetControlFlags(true);
    npc.Clear();
    npc.controller->SetControlFlags(false);
    EXPECT_EQ(ZeroMoves(npc), 1u) << "each change is applied once";
}

TEST_F(AiController, ReloadWithoutACurrentTreeLoadsTheFallbackAndStartsIt) {
    Npc npc("Enemy", Vector3(0, 0, 0), 7);
    npc.controller->ReloadBehaviour(false);
    ASSERT_TRUE(npc.controller->CurrentBehaviour);
    EXPECT_EQ(npc.controller->CurrentBehaviour->name(), AiNavigationController::kFallbackTreeName);
    EXPECT_TRUE(npc.controller->GetControlFlags());
    // No frame is stepped first, so the reload itself has to start the tree.
    EXPECT_TRUE(TreeRuns(npc));
    EXPECT_FALSE(npc.agent->enabled());
    EXPECT_FALSE(npc.obstacle->enabled()) << "a loaded tree leaves agent and obstacle off";
}

TEST_F(AiController, AFinishedScriptTurnsTheAiBackOnExceptForTheExceptions) {
    struct Case {
        const char* what;
        int32_t state;
        bool tagged;
        bool battleUnit;
        bool on;
    };
    // Each row but the first sets a single exception, so a failure points at one rule. In all of
    // them the start event turns control off; after the finish event only "plain" gets its flag
    // and tree back.
    for (const Case& c : {Case{"plain", 0, false, false, true}, Case{"state 77", 77, false, false, false},
                          Case{"state 59", 59, false, false, false}, Case{"tagged", 0, true, false, false},
                          Case{"battle unit", 0, false, true, false}}) {
        SCOPED_TRACE(c.what);
        Npc npc("Enemy", Vector3(0, 0, 0), 7);
        npc.controller->LoadDefaultBehaviour("Wander");
        npc.controller->SetControlFlags(true);
        Frame();
        Ref<BattleContext> battle;
        if (c.battleUnit) {
            battle = MakeBattle();
            battle->Busy.SetValue(true);  // a running battle
            battle->RegisterSpawnedUnit(npc.character);
        }
        if (c.tagged) npc.object->set_tag(AiNavigationController::kStayOffTag);
        npc.character->stateId = c.state;
        EventScriptPlayer::EventStarted().Invoke();
        EXPECT_FALSE(npc.controller->GetControlFlags());
        EventScriptPlayer::EventFinished().Invoke();
        EXPECT_EQ(npc.controller->GetControlFlags(), c.on);
        EXPECT_EQ(TreeRuns(npc), c.on);
        // The script events are static and reach whoever still listens, so each case destroys its
        // enemy, and its battle if it made one, before the next begins.
        Object::DestroyImmediate(npc.object.get());
        if (battle) Object::DestroyImmediate(battle->gameObject().get());
    }
}

TEST_F(AiController, HitsNameTheAttackerWhileActiveAndDeactivatingParks) {
    Npc npc("Enemy", Vector3(0, 0, 0), 7);
    Npc hero("Hero", Vector3(1, 0, 0), 42, false);
    Frame();
    // This hit goes through the log instead of straight to the controller, so it also covers the
    // link between the two. The attacker's name is the hero's character id, 42, as text.
    npc.log->RecordHit(AttackSpec::FromValues(5, 0, 0, 0, 0, hero.character), hero.object);
    EXPECT_TRUE(npc.controller->WasAttacked);
    EXPECT_EQ(npc.controller->AttackerName, "42");
    npc.controller->OnAttacked(AttackSpec::FromValues(5, 0, 0, 0, 0, {}));
    EXPECT_TRUE(npc.controller->AttackerName.empty()) << "an environment hit names nobody";

    // Reset by hand, since the hits above set it and the last check needs it to start out false.
    npc.controller->WasAttacked = false;
    npc.controller->SetControlFlags(true);
    npc.object->SetActive(false);
    EXPECT_FALSE(npc.controller->GetControlFlags()) << "deactivating turns the AI off";
    EXPECT_TRUE(npc.obstacle->enabled());
    npc.controller->set_enabled(false);
    npc.controller->OnAttacked(AttackSpec::FromValues(5, 0, 0, 0, 0, hero.character));
    EXPECT_FALSE(npc.controller->WasAttacked) << "a disabled controller on an inactive object ignores hits";
}

// The fuzz corpus's tree of every game task, by class name, in one parallel: it loads, and ticking it on
// an object without a character, unit or registry is safe (a task's null access is the loop's to log).
TEST_F(AiController, EveryGameTaskLoadsByClassNameAndABareObjectSurvivesTicks) {
    std::string error;
    const auto asset = bt::ExternalBehaviorTree::Load(
        std::filesystem::path(ORVANE_SOURCE_DIR) / "fuzz" / "corpus" / "behaviour_trees" / "ai-tasks", error);
    ASSERT_TRUE(asset) << error;
    asset->MakeVariables();
    engine::Object::Keep(asset);
    auto go = GameObject::Create("Bare");
    // The object stays inactive until the tree has its asset, so activation starts the component
    // with the asset already in place.
    go->SetActive(false);
    auto tree = go->AddComponent<bt::BehaviorTree>();
    tree->SetExternalBehavior(engine::Ref<bt::ExternalBehaviorTree>(asset.get()));
    go->SetActive(true);
    engine::Player::Step(3);
    EXPECT_EQ(tree->ExternalBehavior().get(), asset.get());
    engine::Object::DestroyImmediate(go);
    // The asset goes last, after the object whose tree refers to it.
    engine::Object::DestroyImmediate(asset.get());
}

}  // namespace
}  // namespace aitest
