/*
 * Runs single behaviour tasks by hand against one enemy, with no tree ticking them. A test makes a
 * task with Task<T>, which attaches and awakens it, sets its fields, calls OnStart where the run
 * needs it and then reads the status from OnUpdate. The test plays the character's part by
 * assigning stateId. What a task asks for is read from the commands and moves the stub character
 * recorded, or from the events and move inputs the tree switch published, which the fixture
 * collects. Time passes only when frames are stepped, at 60 per second.
 */
#include "AiFixture.h"

#include "character/ai/AttackWindow.h"
#include "character/ai/CharacterTasks.h"

#include "addressables/Addressables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/math/Random.h"

namespace aitest {
namespace {

using bt::TaskStatus;
using List = std::vector<int32_t>;

class CharacterTasks : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        // A fixed seed makes the tasks' random choices repeat from run to run.
        Random::InitState(7);
        subscription = source->Commands.Subscribe([this](CharacterEvent e) { published.push_back(ToInt(e)); });
        moves = source->MoveInput.Subscribe([this](const Vector2& v) { publishedMoves.push_back(v); });
    }
    void TearDown() override {
        // Both callbacks write into this fixture's lists, so they are dropped while the lists
        // still exist.
        subscription.Dispose();
        moves.Dispose();
        AiTest::TearDown();
    }
    template <class T>
    std::unique_ptr<T> Task() const {
        return MakeTask<T>(npc);
    }
    // Ticks the task once per frame until it stops or the frames run out; returns the frames used.
    static int RunUntilDone(bt::Task& task, TaskStatus& status, int maxFrames) {
        // Calling OnStart is left to the caller. A frame passes before each tick, so the result is
        // also the number of ticks. If the frames run out, status stays Running, which is why
        // callers check it as well as the count.
        int frames = 0;
        status = TaskStatus::Running;
        while (status == TaskStatus::Running && frames < maxFrames) {
            Frame();
            ++frames;
            status = task.OnUpdate();
        }
        return frames;
    }
    // Ticks the task until it stops: it must fail after its ten seconds (600 frames, give or take two).
    static ::testing::AssertionResult FailsAfterTenSeconds(bt::Task& task) {
        TaskStatus status;
        // Ten seconds at 60 frames per second is 600. The limit of 700 leaves room to report a
        // late failure, say at frame 650, with its real count instead of as no failure at all.
        const int frames = RunUntilDone(task, status, 700);
        if (status != TaskStatus::Failure)
            return ::testing::AssertionFailure() << "no failure after " << frames << " frames";
        if (frames < 598 || frames > 602) return ::testing::AssertionFailure() << "failed after " << frames << " frames";
        return ::testing::AssertionSuccess();
    }

    // Built with the fixture object, before SetUp runs, and in the order declared: source is made
    // from npc and must stay below it.
    Npc npc{"Enemy", Vector3(0, 0, 0), 1};
    Ref<BehaviourTreeSwitch> source = npc.DriveBySwitch();
    List published;
    std::vector<Vector2> publishedMoves;
    rx::Disposable subscription;
    rx::Disposable moves;
};

TEST_F(CharacterTasks, ChanceDrawsOnlyBetweenItsEnds) {
    struct Case {
        float percent;
        TaskStatus expected;
        bool draws;
    };
    for (const Case c : {Case{100.0f, TaskStatus::Success, false}, Case{0.0f, TaskStatus::Failure, false}}) {
        SCOPED_TRACE(c.percent);
        Random::InitState(3);
        auto task = Task<Chance>();
        task->Percent = c.percent;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(task->OnUpdate(), c.expected);
        // Detects a draw by its effect on the generator. The first number after the seed is noted,
        // the seed is set again and the task ticked once; had the task drawn, the next number
        // would be the second of the sequence.
        Random::InitState(3);
        const int32_t first = Random::Range(1, 101);
        Random::InitState(3);
        task->OnUpdate();
        EXPECT_EQ(Random::Range(1, 101), first) << "no draw was taken";
    }
    // In between, Percent >= the draw of 1..100 succeeds.
    Random::InitState(11);
    // Taken from the same seed the task then starts with, so tick i must use draws[i]. That holds
    // only while the task takes exactly one draw per tick. At 50 percent a draw of 50 succeeds and
    // 51 fails.
    std::vector<int32_t> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(Random::Range(1, 101));
    Random::InitState(11);
    auto task = Task<Chance>();
    task->Percent = 50.0f;
    for (int32_t draw : draws) EXPECT_EQ(task->OnUpdate() == TaskStatus::Success, draw <= 50) << draw;
}

TEST_F(CharacterTasks, RandomCommandRollBands) {
    npc.character->Components->Motor = npc.object->AddComponent<MoverCore>();
    struct Case {
        int32_t roll;
        List commands;
        float moveY;
    };
    // Rolls sit on both edges of four bands of 25, the task's weights being left as they are. 1 to
    // 25 sends 13, 26 to 50 sends 14, 51 to 75 moves forward before sending 13, and 76 to 100
    // moves back before it.
    const std::vector<Case> cases{{1, {13}, 0}, {25, {13}, 0}, {26, {14}, 0}, {50, {14}, 0},
                                  {51, {13}, 1}, {75, {13}, 1}, {76, {13}, -1}, {100, {13}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        npc.Clear();
        publishedMoves.clear();
        // The motor is shared by all cases. Input left from roll 51 would let roll 75 finish on
        // its first tick, where Running is expected.
        npc.character->Components->Motor->SetMoveInput(Vector3::zero());
        auto task = Task<RandomCommand>();
        task->Speed = 2.0f;
        task->Roll = c.roll;
        if (c.moveY != 0) {
            EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "until the move reaches the motor";
            EXPECT_TRUE(npc.character->commands.empty());
            ASSERT_FALSE(publishedMoves.empty());
            EXPECT_EQ(publishedMoves.back(), Vector2(0, 2 * c.moveY));
            // The published move carries the speed, (0, 2) for a moveY of 1, but the motor is
            // given only the direction. That is enough for the task to go on and send its command.
            npc.character->Components->Motor->SetMoveInput(Vector3(0, 0, c.moveY));
        }
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
        EXPECT_EQ(npc.character->commands, c.commands);
    }
}

// A roll above weights that sum to less than a hundred would keep the task running for good.
TEST_F(CharacterTasks, RandomCommandRollAboveTheWeightsFails) {
    auto task = Task<RandomCommand>();
    // The weights add up to 40, so 41 is the first roll that falls in no band.
    task->WeightA = task->WeightB = task->WeightC = task->WeightD = 10;
    task->Roll = 41;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure);
    EXPECT_TRUE(npc.character->commands.empty());
    // Starting replaces the 41 with a fresh roll, which stays within 1 to 100 even though the
    // weights still add up to 40.
    task->OnStart();
    EXPECT_GE(task->Roll, 1);
    EXPECT_LE(task->Roll, 100);
}

TEST_F(CharacterTasks, ChainAttackSteps) {
    struct Case {
        int32_t step;
        int32_t command;
    };
    // For these steps the command number is also the state number the task waits for.
    for (const Case c : {Case{0, 22}, Case{1, 23}, Case{2, 24}}) {
        SCOPED_TRACE(c.step);
        npc.Clear();
        npc.character->stateId = 9;
        auto task = Task<ChainAttack>();
        task->Step = c.step;
        task->OnStart();
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
        EXPECT_EQ(npc.character->commands, (List{c.command, c.command})) << "asked again until the state comes";
        npc.character->stateId = c.command;
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
        EXPECT_TRUE(task->Reached);
        // State 9 gave Running before the attack state was seen and gives Success now; Reached
        // makes the difference. The count below shows that nothing more was sent once the state
        // had come.
        npc.character->stateId = 9;
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
        EXPECT_EQ(npc.character->commands.size(), 2u);
    }
}

TEST_F(CharacterTasks, ChainAttackUnknownStepSendsNothingAndTimesOut) {
    auto task = Task<ChainAttack>();
    task->Step = 3;
    task->OnStart();
    // With no command to send, the time-out is the only way this run ends.
    EXPECT_TRUE(FailsAfterTenSeconds(*task));
    EXPECT_TRUE(npc.character->commands.empty());
}

// After a time-out (or with an earlier run's timer still pending) a new run must get its own ten seconds.
TEST_F(CharacterTasks, TimeOutsStartAfreshOnEveryRun) {
    // Both tasks take the same path below, through the base type, so the rule is held for each.
    auto chain = Task<ChainAttack>();
    auto special = Task<ReachState29>();
    for (bt::Task* task : std::initializer_list<bt::Task*>{chain.get(), special.get()}) {
        task->OnStart();
        ASSERT_TRUE(FailsAfterTenSeconds(*task));
        task->OnStart();
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "a second run does not fail at once";
        // A run that ends early leaves a timer behind; the next run replaces it.
        Frame(300);
        // Restarts 300 frames into the run. After 400 more, the old timer would be at 700 and past
        // its 600, while the new one is at 400 and still waiting. Another 205 bring the new one to
        // 605, and it fails.
        task->OnStart();
        Frame(400);
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "the earlier run's timer is gone";
        Frame(205);
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure);
    }
}

TEST_F(CharacterTasks, ReachState29WaitsForIdleAfterTheSpecial) {
    auto task = Task<ReachState29>();
    task->OnStart();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    // Here command and state differ: 30 is sent to reach state 29.
    EXPECT_EQ(npc.character->commands, (List{30, 30}));
    npc.character->stateId = 29;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    npc.character->stateId = 9;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(npc.character->commands.size(), 3u) << "the first idle frame after the special asks once more";
}

TEST_F(CharacterTasks, EnterSpecialStateSucceedsInTheSpecialOrASkillAndGivesUpAfterTenSeconds) {
    for (const int32_t state : {29, 22, 23, 24, 25}) {
        auto task = Task<EnterSpecialState>();
        // Each round starts from idle with a new task, so the success below can only come from the
        // state set after the first tick.
        npc.character->stateId = 9;
        task->OnStart();
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
        npc.character->stateId = state;
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Success) << state;
    }
    // The loop leaves state 25 behind, which would make the next task succeed at once.
    npc.character->stateId = 9;
    auto task = Task<EnterSpecialState>();
    task->OnStart();
    EXPECT_TRUE(FailsAfterTenSeconds(*task));
}

TEST_F(CharacterTasks, AttackAndWaitWithAndWithoutTheAttackWindow) {
    for (const bool withWindow : {false, true}) {
        SCOPED_TRACE(withWindow);
        published.clear();
        // Any state but 9 would do: idle ends the wait by itself and would hide whether the window
        // did.
        npc.character->stateId = 17;
        auto model = GameObject::Create("Model");
        auto animator = model->AddComponent<Animator>();
        npc.character->Components->ModelAnimator = animator;
        // The window sits beside the model's animator, not on the enemy's own object. Without one,
        // the task has nothing to wait for and succeeds on its first tick.
        Ref<AttackWindow> window = withWindow ? model->AddComponent<AttackWindow>() : Ref<AttackWindow>();
        auto task = Task<AttackAndWait>();
        task->UseAltAttack = withWindow;
        task->OnStart();
        Frame();
        EXPECT_EQ(published, (List{withWindow ? 20 : 17}));
        if (!withWindow) {
            EXPECT_EQ(task->OnUpdate(), TaskStatus::Success) << "nothing to wait for";
            continue;
        }
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
        window->Finish();
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
        task->OnEnd();
        EXPECT_EQ(window->ListenerCount(), 0u);
        // The idle state also ends the wait.
        task->OnStart();
        npc.character->stateId = 9;
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
        // OnEnd is not called after this second run, so destroying the task has to remove the
        // listener. One left behind would call into a dead task the next time the window finishes.
        task.reset();
        EXPECT_EQ(window->ListenerCount(), 0u) << "a destroyed task leaves the window";
    }
}

TEST_F(CharacterTasks, WanderNearStartEndsAfterItsDurationAndTurnsFreely) {
    auto task = Task<WanderNearStart>();
    task->Speed = 1.0f;
    task->RangeX = 5.0f;
    task->RangeZ = 5.0f;
    task->OnStart();
    // The enemy stands at the origin, so the goal's coordinates are also its offsets and can be
    // held directly against the ranges.
    const Vector3 goal = task->Goal();
    EXPECT_LE(std::abs(goal.x), 5.0f);
    EXPECT_LE(std::abs(goal.z), 5.0f);
    EXPECT_EQ(goal.y, 0.0f);
    TaskStatus status;
    const int frames = RunUntilDone(*task, status, 400);
    EXPECT_EQ(status, TaskStatus::Success);
    // Three seconds at 60 frames per second make 180.
    EXPECT_NEAR(frames, 180, 2) << "three seconds, reached or not";
    // Success alone does not release the turn lock; OnEnd does, so it has to follow every run.
    EXPECT_TRUE(npc.character->IsTurnLocked());
    ASSERT_FALSE(publishedMoves.empty());
    EXPECT_NEAR(publishedMoves.front().magnitude(), 1.0f, 1e-5f);
    task->OnEnd();
    EXPECT_FALSE(npc.character->IsTurnLocked());
}

// A tree torn down with its scene ends its running task after the character may be gone.
TEST_F(CharacterTasks, WanderNearStartEndsQuietlyWhenItsCharacterIsGone) {
    auto task = Task<WanderNearStart>();
    task->OnStart();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    // Only the character component goes; its object stays. OnEnd normally releases that
    // character's turn lock and must cope with having none.
    engine::Object::DestroyImmediate(npc.character.get());
    EXPECT_NO_THROW(task->OnEnd());
}

TEST_F(CharacterTasks, WanderNearStartRepicksAndStandsAtTheGoal) {
    auto task = Task<WanderNearStart>();
    // Far longer than this test runs, so the duration cannot end the task before a new goal is
    // picked.
    task->Duration = 100.0f;
    task->RepickInterval = 0.5f;
    // Zero ranges put the goal on the starting point, so the task has nowhere to go.
    task->RangeX = task->RangeZ = 0.0f;
    task->OnStart();
    publishedMoves.clear();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    EXPECT_TRUE(publishedMoves.empty()) << "at the goal: no input";
    // The wider range counts only when the next goal is picked. The interval of 0.5 seconds is 30
    // frames, so 31 are enough for one new pick.
    task->RangeX = 4.0f;
    TaskStatus status;
    RunUntilDone(*task, status, 31);
    EXPECT_NE(task->Goal().x, 0.0f) << "a new goal after the interval";
}

TEST_F(CharacterTasks, WaitIdleAndReturnToIdle) {
    struct Case {
        bool aim;
        int32_t state;
        bool keepWaiting;
        TaskStatus expected;
        List commands;
    };
    // State 0 is accepted outside stance mode; in stance mode the task accepts 9, and on 0 it
    // sends command 0 and goes on waiting. KeepWaiting holds the task at Running even in state 9,
    // without sending anything.
    const std::vector<Case> cases{
        {false, 0, false, TaskStatus::Success, {}}, {true, 9, false, TaskStatus::Success, {}},
        {true, 0, false, TaskStatus::Running, {0}},  {false, 9, true, TaskStatus::Running, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        npc.Clear();
        npc.character->SetStanceMode(c.aim);
        npc.character->stateId = c.state;
        auto task = Task<WaitIdle>();
        task->KeepWaiting = c.keepWaiting;
        EXPECT_EQ(task->OnUpdate(), c.expected);
        EXPECT_EQ(npc.character->commands, c.commands);
    }
    for (const bool skip : {true, false}) {
        npc.Clear();
        auto task = Task<ReturnToIdle>();
        task->SkipReset = skip;
        EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
        EXPECT_EQ(npc.character->commands, skip ? List{} : List{0});
        // The stop is sent either way; SkipReset leaves out only command 0.
        EXPECT_EQ(npc.character->moves, (std::vector<Vector2>{Vector2(0, 0)}));
    }
}

TEST_F(CharacterTasks, IdleAndWaitFinishedWaitsForTheIdleAnimation) {
    // The task reads a real animation's progress, so the character's animator controller is loaded
    // from the content first.
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    auto controller =
        addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character").WaitForCompletion();
    ASSERT_TRUE(controller);
    auto animator = npc.object->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    auto task = Task<IdleAndWaitFinished>();
    task->OnStart();
    EXPECT_EQ(published, (List{9}));
    npc.character->stateId = 3;
    Frame();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "not idle yet";
    // The state number is set by hand and says nothing about the animation, so this tick has state
    // 9 but an unfinished clip. Success needs both.
    npc.character->stateId = 9;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "the animation has just begun";
    TaskStatus status;
    RunUntilDone(*task, status, 1200);
    EXPECT_EQ(status, TaskStatus::Success);
    // A normalized time of 1 is one full pass through the clip.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
}

TEST_F(CharacterTasks, ResourceRatioCheck) {
    Npc other("Other", Vector3(1, 0, 0), 2);
    // 50 of 100 gives a ratio of 0.5, the value the rows below compare against.
    npc.unit->Stamina->SetValue(50.0f);
    other.unit->Stamina->SetValue(20.0f);
    struct Case {
        int32_t comparison;
        float ratio;
        TaskStatus expected;
    };
    // The 0.5 rows sit exactly on the boundary: comparisons 2 and 4 accept equal values and 5 does
    // not. Comparison 9 shows that an unknown number fails.
    const std::vector<Case> cases{{2, 0.5f, TaskStatus::Success}, {2, 0.5001f, TaskStatus::Failure},
                                  {0, 0.6f, TaskStatus::Success}, {5, 0.5f, TaskStatus::Failure},
                                  {4, 0.5f, TaskStatus::Success}, {9, 0.5f, TaskStatus::Failure}};
    auto task = Task<ResourceRatioCheck>();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "no target";
    task->Target = Ref<CharacterBase>(npc.character);
    for (const Case& c : cases) {
        task->Comparison = c.comparison;
        task->Ratio = c.ratio;
        EXPECT_EQ(task->OnUpdate(), c.expected) << c.comparison << " " << c.ratio;
    }
    // Another target is read afresh, not from the first target's cached resource.
    task->Target = Ref<CharacterBase>(other.character);
    task->Comparison = 2;
    // The second target holds 20 of 100, exactly this ratio.
    task->Ratio = 0.2f;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
}

}  // namespace
}  // namespace aitest
