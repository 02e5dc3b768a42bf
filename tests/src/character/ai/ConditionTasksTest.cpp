/*
 * Checks the AI tasks that answer a question about the world, along with the comparison function
 * behind the numeric ones. Each test builds a small situation, runs OnStart where a task needs it,
 * and reads the answer as Success or Failure from OnUpdate. Several tests change the situation
 * between the two calls, because the tasks differ in when they look: the area tasks fix their
 * answer at the start, while the scene gate task reads the open state at the update. The area,
 * flag and milestone values are global, so the area test sets what it depends on.
 */
#include "AiFixture.h"

#include "character/ai/CompareMode.h"
#include "character/ai/ConditionTasks.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/AreaDefinitionAsset.h"
#include "foundation/state/GameState.h"

#include <cmath>
#include <limits>

namespace aitest {
namespace {

using AiConditions = AiTest;
using bt::TaskStatus;

TEST(AiCompareModes, EachModeAndTheInvalidOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float a, b;
        // Indexed by mode, in the column order shown above the cases.
        bool expected[6];
    };
    //                       <      <=     ==     !=     >=     >
    for (const Case& c : {Case{1, 2, {true, true, false, true, false, false}},
                          Case{2, 2, {false, true, true, false, true, false}},
                          Case{3, 2, {false, false, false, true, true, true}},
                          Case{nan, 0.5f, {false, false, false, true, false, false}},
                          Case{inf, 0.5f, {false, false, false, true, true, true}}}) {
        for (int mode = 0; mode < 6; ++mode) {
            // Names the operands and the mode in a failure message, as one check line serves all
            // the combinations.
            SCOPED_TRACE(testing::Message() << c.a << " mode " << mode << " " << c.b);
            EXPECT_EQ(Compare(mode, c.a, c.b), c.expected[mode]);
            // Converting a NaN or an infinity to int is undefined, so those rows use the float
            // overload only. The finite rows hold whole numbers, which keeps the expected answers
            // the same after the cast.
            if (!std::isnan(c.a) && !std::isinf(c.a)) {
                EXPECT_EQ(Compare(mode, static_cast<int>(c.a), static_cast<int>(c.b)), c.expected[mode]);
            }
        }
        // A mode outside 0 to 5 is false for any operands, even for 2 and 2, where three of the
        // valid modes hold.
        for (int invalid : {-1, 6, 99}) EXPECT_FALSE(Compare(invalid, c.a, c.b));
    }
}

TEST_F(AiConditions, HealthRatioWithAZeroMaximumIsNotANumber) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    // Current and maximum are both 0, so the ratio is 0/0, a NaN. A NaN differs from everything
    // and compares false otherwise, which leaves mode 3, not equal, as the only one to succeed.
    npc.unit->Status = std::make_shared<LifeStat>(0, 0, 0);
    auto task = MakeTask<HealthRatioTask>(npc);
    task->left = npc.object;
    task->threshold = 0.5f;
    // Runs to 6, one past the last valid mode, so the invalid mode is covered too.
    for (int mode = 0; mode < 7; ++mode) {
        task->mode = mode;
        EXPECT_EQ(task->OnUpdate(), mode == 3 ? TaskStatus::Success : TaskStatus::Failure) << "mode " << mode;
    }
    // The same task object reads the replaced stat: 40 of 100 is 0.4, below the threshold of 0.5
    // in mode 0, less than.
    npc.unit->Status = std::make_shared<LifeStat>(0, 100, 40);
    task->mode = 0;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success) << "0.4 < 0.5";
    task->left = Ref<GameObject>();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "a missing value fails";
}

TEST_F(AiConditions, BattleUnitCountCountsThePlayersUnit) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    Npc hero("Hero", Vector3(0, 0, 0), 2, false);
    auto battle = MakeBattle();
    // The hero is the one unit registered; the enemy that owns the tasks is not entered.
    battle->RegisterSpawnedUnit(hero.character);
    struct Case {
        int count;
        bool atLeast, exact;
        TaskStatus expected;
    };
    // The expected answers all fit a compared number of 0 with that one unit registered: exactly 0
    // and at least 0 hold, exactly 1 and at least 1 do not, at most 1 holds and at most -1 does
    // not. A count of 0 therefore stands for the single unit alone.
    for (const Case& c : {Case{0, true, true, TaskStatus::Success}, Case{1, true, true, TaskStatus::Failure},
                          Case{0, true, false, TaskStatus::Success}, Case{1, true, false, TaskStatus::Failure},
                          Case{1, false, false, TaskStatus::Success}, Case{-1, false, false, TaskStatus::Failure}}) {
        auto task = MakeTask<BattleUnitCountTask>(npc);
        task->count = c.count;
        task->atLeast = c.atLeast;
        task->exact = c.exact;
        task->OnStart();
        EXPECT_EQ(task->OnUpdate(), c.expected) << c.count << (c.exact ? " exact" : c.atLeast ? " at least" : " at most");
    }
}

TEST_F(AiConditions, OnceGatesLetTheirBranchRunOnceUntilAnotherGateStarts) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto first = MakeTask<OnceGateTask>(npc);
    // Both gates belong to the same character and so share the OnceGates list of its controller,
    // one slot for each gate.
    auto second = MakeTask<OnceGateTask>(npc);
    first->OnStart();
    EXPECT_EQ(first->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(first->OnUpdate(), TaskStatus::Failure);
    // Starting again is not enough to reopen a gate: the start leaves its own slot as it is and
    // clears the others.
    first->OnStart();
    EXPECT_EQ(first->OnUpdate(), TaskStatus::Failure) << "its own start keeps its slot";
    second->OnStart();
    EXPECT_EQ(npc.controller->OnceGates.size(), 2u);
    EXPECT_EQ(second->OnUpdate(), TaskStatus::Success);
    // The slot was cleared when the second gate started, so this start finds it open. By the same
    // rule it clears the second gate's slot.
    first->OnStart();
    EXPECT_EQ(first->OnUpdate(), TaskStatus::Success) << "cleared by the other gate's start";
    auto reset = MakeTask<OnceGateResetTask>(npc);
    reset->OnStart();
    // The reset puts the slots back to false but keeps both of them, so the gates' positions in
    // the list stay valid.
    EXPECT_EQ(npc.controller->OnceGates, (std::vector<bool>{false, false}));
}

TEST_F(AiConditions, SceneGateFollowsTheRegisteredGateAndFailsWithoutOne) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto task = MakeTask<SceneGateTask>(npc);
    task->OnStart();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "no gate registered";
    auto gateObject = GameObject::Create("Gate");
    auto gate = gateObject->AddComponent<SceneGateComponent>();
    Registry().RegisterObject(gateObject, SceneGateComponent::RegistryName);
    // Started again because the gate was registered only after the first start.
    task->OnStart();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "closed";
    // No new start follows: the running task has to notice the opening at its next update.
    gate->IsOpen.SetValue(true);
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
}

TEST_F(AiConditions, AreaTasksAskTheCurrentAreaWhenTheyStart) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto ahead = MakeTask<AreaEventAheadTask>(npc);
    auto done = MakeTask<AreaEntriesDoneTask>(npc);
    // The current area is global, so it is emptied explicitly to get the case without an area.
    GlobalGameState::SetCurrentArea({});
    ahead->OnStart();
    done->OnStart();
    EXPECT_EQ(ahead->OnUpdate(), TaskStatus::Failure) << "no area";
    EXPECT_EQ(done->OnUpdate(), TaskStatus::Failure) << "no area";

    GameState::MilestoneLevel = 1;
    GameState::PhaseCount = 0;
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    GlobalGameState::SetCurrentArea(area);
    auto Entry = [](const std::string& name) {
        AreaEventEntry entry;
        entry.Script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
        entry.Script->SetName(name);
        entry.Availability = {AvailabilityRow{{true}}};
        entry.Conditions = {AreaEventCondition{}};
        return entry;
    };
    // The names decide which task cares: EV3 is the story event that the first task looks for, 21
    // the entry that keeps the second one from being done.
    area->EventEntries = std::vector<AreaEventEntry>{Entry("EV3"), Entry("21")};
    ahead->OnStart();
    done->OnStart();
    EXPECT_EQ(ahead->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(done->OnUpdate(), TaskStatus::Failure) << "event 21 could fire and is not done";
    (*area->EventEntries)[1].Flag = true;
    // Both causes are now removed, the flag set on entry 21 and the count of EV3 raised to 1, yet
    // the old answer stays until the tasks start again.
    GameState::Flags.SetCount("EV3", 1, false);
    EXPECT_EQ(ahead->OnUpdate(), TaskStatus::Success) << "answered at start";
    ahead->OnStart();
    done->OnStart();
    EXPECT_EQ(ahead->OnUpdate(), TaskStatus::Failure) << "the story event has been read";
    EXPECT_EQ(done->OnUpdate(), TaskStatus::Success);
}

TEST_F(AiConditions, StateListsAndFacing) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    Npc other("Other", Vector3(2, 0, 0), 2, false);
    auto lists = MakeTask<StateInListsTask>(npc);
    EXPECT_EQ(lists->OnUpdate(), TaskStatus::Failure) << "unset target";
    lists->target = other.object;
    lists->listA = {5};
    // Success needs a state that is in one of the lists only. State 5 is in both and fails; state
    // 6 is in listB alone and succeeds.
    lists->listB = {5, 6};
    other.character->stateId = 5;
    EXPECT_EQ(lists->OnUpdate(), TaskStatus::Failure) << "in both lists";
    other.character->stateId = 6;
    EXPECT_EQ(lists->OnUpdate(), TaskStatus::Success);

    // Both face +X, the right one 2 ahead of the left one.
    npc.object->transform()->set_eulerAngles(Vector3(0, 90, 0));
    other.object->transform()->set_eulerAngles(Vector3(0, 90, 0));
    auto facing = MakeTask<FacingCompareTask>(npc);
    facing->left = npc.object;
    facing->right = other.object;
    struct Case {
        float rightYaw;
        int mode;
        bool invert;
        TaskStatus expected;
    };
    // Only the right one turns: at yaw 90 it looks away from the left one, at 270 back towards it.
    // Modes 0 and 1 both hold at 270 and not at 90, and invert swaps the answer, so mode 1 at 270
    // fails when inverted. Mode 2 fails at 90 without invert.
    for (const Case& c : {Case{90, 0, true, TaskStatus::Success}, Case{90, 0, false, TaskStatus::Failure},
                          Case{90, 1, false, TaskStatus::Failure}, Case{270, 0, false, TaskStatus::Success},
                          Case{270, 1, true, TaskStatus::Failure}, Case{90, 2, false, TaskStatus::Failure}}) {
        // The yaw is set anew for each case, since the object is shared by all of them and would
        // keep the last one's.
        other.object->transform()->set_eulerAngles(Vector3(0, c.rightYaw, 0));
        facing->mode = c.mode;
        facing->invert = c.invert;
        EXPECT_EQ(facing->OnUpdate(), c.expected) << "yaw " << c.rightYaw << " mode " << c.mode << " invert " << c.invert;
    }
}

}  // namespace
}  // namespace aitest
