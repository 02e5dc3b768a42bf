/*
 * Checks the AI tasks that move a character, from the first move sent to the place where it ends
 * up. A task sends moves to its command source, which DriveBySwitch connects to the character, and
 * the character records what arrives. Some tests let the engine step until the task ends and check
 * the final position; others run a single update and check the direction of that one move. A move
 * is a 2D vector whose x is world X and whose y is world Z. Several tests replace targets,
 * transforms or sources during a run, to show that a task works with the current ones.
 */
#include "AiFixture.h"

#include "character/ai/MovementTasks.h"
#include "character/ai/ExitPointSet.h"
#include "ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace aitest {
namespace {

using AiMovement = AiTest;

// Runs the task frame by frame (started once) until it stops running or the frames are used up.
template <class T>
bt::TaskStatus RunFrames(T& task, int frames) {
    // Starts the task itself, so a task that the caller has already started is started a second
    // time.
    task.OnStart();
    bt::TaskStatus status = bt::TaskStatus::Running;
    for (int i = 0; i < frames && status == bt::TaskStatus::Running; ++i) {
        status = task.OnUpdate();
        // The engine steps after the update, so the last move is still carried out, even when that
        // update ended the task.
        engine::Player::Step(1);
    }
    // Running here means that the frames were used up without a result.
    return status;
}

// One frame of a running approach: the move it sent the character, zero when it sent none.
Vector2 OneFrameMove(ApproachSharedTargetTask& task, Npc& npc) {
    // Empties the record first, so a move left from an earlier frame cannot pass for a new one.
    npc.Clear();
    EXPECT_EQ(task.OnUpdate(), bt::TaskStatus::Running);
    return npc.character->moves.empty() ? Vector2(0, 0) : npc.character->moves.back();
}

TEST_F(AiMovement, ApproachWithRadiusZeroSucceedsWithinOneWhenWidened) {
    struct Case {
        float distance;
        bool widen;
        bt::TaskStatus expected;
    };
    Npc target("Target", Vector3(0, 0, 0), 2, false);
    // Widening lets the task succeed at a distance of up to 1, with 1.0 itself included and 1.1
    // outside. Without it the radius stays zero: 0.9 is still on the way and only the exact spot
    // counts as arrival.
    for (const Case& c : {Case{0.9f, true, bt::TaskStatus::Success}, Case{1.0f, true, bt::TaskStatus::Success},
                          Case{1.1f, true, bt::TaskStatus::Running}, Case{0.9f, false, bt::TaskStatus::Running},
                          Case{0.0f, false, bt::TaskStatus::Success}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.widen ? " widened" : ""));
        Npc npc("Enemy", Vector3(c.distance, 0, 0), 1);
        auto task = MakeTask<ApproachSharedTargetTask>(npc);
        task->target = target.object;
        task->widen = c.widen;
        task->OnStart();
        EXPECT_EQ(task->OnUpdate(), c.expected);
        // Removes the enemy of this round, or the next one would stand in a scene with the earlier
        // ones still in it.
        Object::DestroyImmediate(npc.object.get());
    }
}

TEST_F(AiMovement, ApproachWalksTheCharacterToItsTargetThroughTheMoveStream) {
    Npc npc("Enemy", Vector3(-4, 0, 0), 1);
    // Four along X and three along Z put the target at a distance of 5, so the walk needs a
    // diagonal direction and not just one axis.
    Npc target("Target", Vector3(0, 0, 3), 2, false);
    npc.DriveBySwitch();
    auto task = MakeTask<ApproachSharedTargetTask>(npc);
    task->target = target.object;
    task->speed = 2.0f;
    task->runFlag = true;
    EXPECT_EQ(RunFrames(*task, 300), bt::TaskStatus::Success);
    // The 0.05 allows for the ground covered in the last frame.
    EXPECT_LE(Vector3::Distance(npc.Position(), target.Position()), 1.0f + 0.05f);
    EXPECT_TRUE(npc.character->Flag16()) << "the run flag reaches the character";
    float fastest = 0.0f;
    for (const Vector2& m : npc.character->moves) fastest = std::max(fastest, m.magnitude());
    // The move's length equals the speed even on the diagonal, so the direction has length 1
    // before the speed is applied.
    EXPECT_FLOAT_EQ(fastest, 2.0f);

    auto still = MakeTask<ApproachSharedTargetTask>(npc);
    still->target = target.object;
    still->speed = 0.0f;
    // The character is at its old target by now; without moving the target away the second task
    // would succeed at once.
    target.object->transform()->set_position(Vector3(10, 0, 0));
    npc.Clear();
    EXPECT_EQ(RunFrames(*still, 10), bt::TaskStatus::Running) << "a zero speed never arrives";
    // Moves may be sent at zero speed, but they have to be zero vectors, not merely small ones.
    for (const Vector2& m : npc.character->moves) EXPECT_EQ(m, Vector2(0, 0));
}

TEST_F(AiMovement, ApproachSteersByTheCurrentTargetAndTheCurrentTransforms) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    Npc east("East", Vector3(5, 0, 0), 2, false);
    Npc west("West", Vector3(-5, 0, 0), 3, false);
    npc.DriveBySwitch();
    auto task = MakeTask<ApproachSharedTargetTask>(npc);
    task->target = east.object;
    task->OnStart();
    const auto move = [&] { return OneFrameMove(*task, npc); };
    EXPECT_EQ(move(), Vector2(1, 0));
    task->target = west.object;
    EXPECT_EQ(move(), Vector2(-1, 0)) << "another target object";
    // Adding a RectTransform gives the object a new transform in place of the old one. A task that
    // kept the old pointer would steer by a position that no longer changes.
    west.object->AddComponent<ui::RectTransform>();
    west.object->transform()->set_position(Vector3(0, 0, 5));
    EXPECT_EQ(move(), Vector2(0, 1)) << "the target's replaced transform";
    npc.object->AddComponent<ui::RectTransform>();
    npc.object->transform()->set_position(Vector3(0, 0, 10));
    // The character now stands at z 10 and the target at z 5, so the direction flips to -Z
    // although the target has not moved.
    EXPECT_EQ(move(), Vector2(0, -1)) << "the character's replaced transform";
    // The task still holds its reference, but the object behind it is gone, which has to end the
    // approach with Failure.
    Object::DestroyImmediate(west.object.get());
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Failure) << "a destroyed target";
}

TEST_F(AiMovement, ApproachSteersByWorldPositionsAlsoUnderAParent) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    Npc target("Target", Vector3(5, 0, 0), 2, false);
    npc.DriveBySwitch();
    auto task = MakeTask<ApproachSharedTargetTask>(npc);
    task->target = target.object;
    task->OnStart();
    const auto move = [&] { return OneFrameMove(*task, npc); };
    auto holder = GameObject::Create("Holder");
    holder->transform()->set_position(Vector3(-15, 0, 0));
    // With false the local position is kept, so the target jumps from world x 5 to -15 + 5 = -10.
    // Steering by the local 5 would still send the character right.
    target.object->transform()->SetParent(holder->transform(), false);
    EXPECT_EQ(move(), Vector2(-1, 0)) << "the target at -10, left of the character";
    // The character jumps along with the holder in the same way, to about -15, and the target at
    // -10 is now on its right.
    npc.object->transform()->SetParent(holder->transform(), false);
    EXPECT_EQ(move(), Vector2(1, 0)) << "the character near -15, left of the target";
}

TEST_F(AiMovement, MovesGoToTheTasksCurrentCommandSourceAndNowhereOnceItIsGone) {
    Npc npc("Enemy", Vector3(-4, 0, 0), 1);
    Npc other("Other", Vector3(4, 0, 0), 3, false);
    Npc target("Target", Vector3(0, 0, 0), 2, false);
    const auto own = npc.DriveBySwitch();
    const auto second = other.DriveBySwitch();
    auto task = MakeTask<ApproachSharedTargetTask>(npc);
    task->target = target.object;
    task->OnStart();
    using Counts = std::pair<size_t, size_t>;  // moves that reached the character and the other one
    // Both records are emptied before the update, so each pair counts the moves of one update
    // only. Running is expected in every call, also with the source destroyed.
    const auto tick = [&] {
        npc.Clear();
        other.Clear();
        EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Running);
        return Counts(npc.character->moves.size(), other.character->moves.size());
    };
    EXPECT_EQ(tick(), Counts(1, 0));
    // The source is switched without a new start, so the task must read the field at each update
    // instead of keeping the source it started with.
    task->commandSource = second;
    EXPECT_EQ(tick(), Counts(0, 1)) << "a new source takes the moves";
    Object::DestroyImmediate(second.get());
    EXPECT_EQ(tick(), Counts(0, 0)) << "a destroyed source sends nothing";
    // Shows that the task itself survived the lost source and sends again as soon as it has a live
    // one.
    task->commandSource = own;
    EXPECT_EQ(tick(), Counts(1, 0));
}

TEST_F(AiMovement, PatrolStartedRightOfTheOriginMovesLeftAndLeavesTheCollisionStreamOnEnd) {
    Npc npc("Enemy", Vector3(2, 0, 0), 1);
    npc.DriveBySwitch();
    auto task = MakeTask<PatrolTask>(npc);
    task->halfWidth = 0.99f;
    task->OnStart();
    // The subscription to collisions is taken in OnStart and has to be given back in OnEnd.
    EXPECT_FALSE(task->collisionSubscription.IsDisposed());
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Running);
    ASSERT_FALSE(npc.character->moves.empty());
    EXPECT_LT(npc.character->moves.back().x, 0.0f);
    // The patrol has no end of its own, so the test runs a fixed 90 frames, enough to reach the
    // left bound and turn. The task must stay Running throughout.
    for (int i = 0; i < 90; ++i) {
        Frame();
        EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Running);
    }
    EXPECT_GT(npc.character->moves.back().x, 0.0f) << "turned at the left bound";
    task->OnEnd();
    EXPECT_TRUE(task->collisionSubscription.IsDisposed());
    // A final zero move stops the character; otherwise the last one sent would still point right.
    EXPECT_EQ(npc.character->moves.back(), Vector2(0, 0));
}

TEST_F(AiMovement, RunToExitPointRunsAwayFromTheFirstUnitToAnOpenPointAndLeaves) {
    auto exits = GameObject::Create("Exits")->AddComponent<ExitPointSet>();
    const auto point = [](float x) {
        auto go = GameObject::Create("Exit");
        go->transform()->set_position(Vector3(x, 0, 0));
        return go->transform();
    };
    // One point for each rule: -6 is open and on the side away from the hero, -20 is on that side
    // but closed, 8 is open but lies beyond the hero.
    exits->Points = {ExitPoint{point(-6), 0}, ExitPoint{point(-20), ExitPoint::ClosedKind}, ExitPoint{point(8), 0}};
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    npc.DriveBySwitch();
    auto battle = MakeBattle();

    auto none = MakeTask<RunToExitPointTask>(npc);
    none->OnStart();
    // The battle exists but has nobody to run from, so no direction can be chosen.
    EXPECT_EQ(none->OnUpdate(), bt::TaskStatus::Failure) << "a battle without units counts as none";

    // The hero at x 3 stands right of the character at 0, so away means towards negative x.
    Npc hero("Hero", Vector3(3, 0, 0), 2, false);
    battle->RegisterSpawnedUnit(hero.character);
    auto task = MakeTask<RunToExitPointTask>(npc);
    task->speed = 3.0f;
    task->OnStart();
    EXPECT_FLOAT_EQ(task->goal.x, -6.0f) << "the far side's open point";
    // Checked before RunFrames, which starts the task again, so the list shows what a single start
    // sends.
    EXPECT_EQ(npc.character->commands, (std::vector<int32_t>{3}));
    EXPECT_EQ(RunFrames(*task, 120), bt::TaskStatus::Success);
    EXPECT_FALSE(npc.object->activeSelf()) << "the character leaves the field";
}

TEST_F(AiMovement, RunToExitPointUnstuckNeedsABattleAndRunsAwayFromThePlayersBody) {
    auto exits = GameObject::Create("Exits")->AddComponent<ExitPointSet>();
    const auto point = [](float x) {
        auto go = GameObject::Create("Exit");
        go->transform()->set_position(Vector3(x, 0, 0));
        return go->transform();
    };
    exits->Points = {ExitPoint{point(-6), 0}, ExitPoint{point(8), 0}};
    Npc npc("Enemy", Vector3(2, 0, 0), 1);
    npc.DriveBySwitch();

    auto none = MakeTask<RunToExitPointUnstuckTask>(npc);
    none->OnStart();
    // Unlike a start with a battle, which sends command 3, this one leaves the character untouched
    // and the failure follows at the update.
    EXPECT_TRUE(npc.character->commands.empty()) << "nothing starts without a battle";
    EXPECT_EQ(none->OnUpdate(), bt::TaskStatus::Failure);

    MakeBattle();  // no units: the reference is the player's body, here none (the zero vector)
    auto task = MakeTask<RunToExitPointUnstuckTask>(npc);
    task->speed = 3.0f;
    task->OnStart();
    // The character at x 2 is right of the zero vector, so it runs on to the right, to 8. The
    // point at -6 would lead it past the place it is running from.
    EXPECT_FLOAT_EQ(task->goal.x, 8.0f) << "away from the zero vector";
    EXPECT_EQ(npc.character->commands, (std::vector<int32_t>{3}));
    EXPECT_EQ(RunFrames(*task, 120), bt::TaskStatus::Success);
    EXPECT_FALSE(npc.object->activeSelf());
}

TEST_F(AiMovement, MoveBesideTargetArrivesAtTheOffsetPoint) {
    Npc npc("Enemy", Vector3(-5, 0, 2), 1);
    Npc target("Target", Vector3(0, 0, -1), 2, false);
    npc.DriveBySwitch();
    auto task = MakeTask<MoveBesideTargetTask>(npc);
    task->target = target.object;
    // The goal lies 1.5 beside the target on the side the character comes from. It starts at x -5,
    // left of the target at 0, so the goal is x -1.5 at the target's own z of -1.
    task->fixedOffset = 1.5f;
    task->speed = 2.0f;
    EXPECT_EQ(RunFrames(*task, 400), bt::TaskStatus::Success);
    EXPECT_NEAR(npc.Position().x, -1.5f, 0.1f);
    EXPECT_NEAR(npc.Position().z, -1.0f, 0.1f);
}

TEST_F(AiMovement, FollowUnitTargetPathsToTheTargetAsAnAgentAndParksOnArrival) {
    // The floor is built before the characters, as the agent needs a navigation mesh to find a
    // path on.
    BuildFloor();
    Npc npc("Enemy", Vector3(-3, 0, 0), 1);
    Npc target("Target", Vector3(2, 0, 1), 2);
    npc.DriveBySwitch();
    // Points the controller at the character's own transform, a target that is set but cannot be
    // followed.
    npc.controller->Target = npc.object->transform();
    auto self = MakeTask<FollowUnitTargetTask>(npc);
    self->OnStart();
    EXPECT_EQ(self->OnUpdate(), bt::TaskStatus::Failure) << "its own object is no target";
    self->OnEnd();

    npc.controller->Target = target.object->transform();
    auto task = MakeTask<FollowUnitTargetTask>(npc);
    task->OnStart();
    // Agent and obstacle take turns and are never both on in these checks: the agent while
    // walking, the obstacle once the character is parked. An object that is both would block its
    // own path.
    EXPECT_TRUE(npc.agent->enabled());
    EXPECT_FALSE(npc.obstacle->enabled());
    bt::TaskStatus status = bt::TaskStatus::Running;
    for (int i = 0; i < 600 && status == bt::TaskStatus::Running; ++i) {
        Frame();
        status = task->OnUpdate();
    }
    // The message adds the agent's own position and whether it is on the mesh, which tells a
    // missing path from a body that did not follow its agent.
    EXPECT_EQ(status, bt::TaskStatus::Success) << npc.Position().x << "," << npc.Position().z << " agent " << npc.agent->nextPosition().x << ","
                                                << npc.agent->nextPosition().z << " on mesh " << npc.agent->isOnNavMesh();
    EXPECT_LT(Vector3::Distance(npc.Position(), target.Position()), 1.5f);
    EXPECT_TRUE(npc.obstacle->enabled()) << "parked on arrival";
    EXPECT_FALSE(npc.agent->enabled());
}

}  // namespace
}  // namespace aitest
