/*
 * Checks how AI tasks notice others and choose a target: by view cone, by distance, by chance and
 * by fixed names. Characters become visible to the tasks once they are put into the registry under
 * a name, and a test then varies position, state, tag or roll. The outcome is read from the task's
 * status and from the place the choice is written to, which is the controller in some tasks and
 * the behaviour tree switch in another. PickTarget's random generator is set by hand, which makes
 * its rolls repeatable.
 */
#include "AiFixture.h"

#include "character/player/PlayerController.h"
#include "character/ai/PerceptionTasks.h"

namespace aitest {
namespace {

using AiPerception = AiTest;

TEST_F(AiPerception, ConesLookAlongTheFacingSoATargetLevelWithTheCharacterIsSeen) {
    struct Case {
        float yaw;
        Vector3 target;
        bool seen;
    };
    Npc downed("Downed", Vector3(0, 0, 0), 2, false);
    downed.character->stateId = 73;
    Register(downed, "2");
    // Yaw 90 looks along +X and 270 along -X. Each miss has its own reason: behind the back, about
    // 51 degrees off the facing at (2, 2.5), or straight ahead but too far at 4.
    for (const Case& c : {Case{90, Vector3(2, 0, 0), true}, Case{270, Vector3(-2, 0, 0), true},
                          Case{90, Vector3(-2, 0, 0), false}, Case{90, Vector3(2, 0, 2.5f), false},
                          Case{90, Vector3(4, 0, 0), false}, Case{270, Vector3(2, 0, 0), false}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " target " << c.target.x << "," << c.target.z);
        Npc npc("Enemy", Vector3(0, 0, 0), 1);
        npc.object->transform()->set_eulerAngles(Vector3(0, c.yaw, 0));
        downed.object->transform()->set_position(c.target);
        auto task = MakeTask<SeesDownedCharacterTask>(npc);
        EXPECT_EQ(task->OnUpdate(), c.seen ? bt::TaskStatus::Success : bt::TaskStatus::Failure);
        // Clears this round's observer away so that the next round has just one.
        Object::DestroyImmediate(npc.object.get());
    }
}

TEST_F(AiPerception, PickTargetRollsAgainstItsChance) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    Npc hero("Hero", Vector3(1, 0, 0), 42, false);
    Register(hero, "42");
    npc.controller->CurrentTargetName = "42";
    struct Case {
        int32_t chance;
        uint32_t state;
        bt::TaskStatus expected;
    };
    // 0xFFFFFFFF rolls just below 101, 0x200 just above 0.
    for (const Case& c : {Case{100, 0x200u, bt::TaskStatus::Success}, Case{100, 0xFFFFFFFFu, bt::TaskStatus::Failure},
                          Case{0, 0x200u, bt::TaskStatus::Failure}, Case{1, 0x200u, bt::TaskStatus::Success}}) {
        SCOPED_TRACE(testing::Message() << c.chance << "% state " << c.state);
        auto task = MakeTask<PickTargetTask>(npc);
        task->chancePercent = c.chance;
        task->OnStart();
        // Set after OnStart, so nothing the start does to the generator can change the roll.
        task->random.state = c.state;
        // Emptied in every round, so a target found by an earlier success cannot hide a failure.
        npc.controller->Target = {};
        EXPECT_EQ(task->OnUpdate(), c.expected);
        EXPECT_EQ(npc.controller->Target == hero.object->transform(), c.expected == bt::TaskStatus::Success);
    }
    PickRandom random;
    random.state = 0xFFFFFFFFu;
    EXPECT_GE(random.Roll(), 100.0f);
    EXPECT_LT(random.Roll(), 101.0f);
}

TEST_F(AiPerception, PickTargetFallsFromNameAndAffectionRowToTheAllowedAreas) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    std::vector<Ref<GameObject>> areas;
    for (int i = 0; i < 3; ++i) {
        areas.push_back(GameObject::Create("Area" + std::to_string(i)));
        // The order of adding matters, because the area indices below refer to positions in this
        // registry.
        AreaVolumeRegistry::Add(areas.back());
    }
    struct Case {
        const char* what;
        std::vector<int32_t> indices;
        bt::TaskStatus expected;
        int area;  // -1: no target
    };
    // The indices count from 1: 2 picks Area1, while 0 and 4 fall outside the three areas. An
    // empty list picks no area at all.
    for (const Case& c : {Case{"one index", {2}, bt::TaskStatus::Success, 1}, Case{"index 0", {0}, bt::TaskStatus::Failure, -1},
                          Case{"past the end", {4}, bt::TaskStatus::Failure, -1},
                          Case{"unrestricted", {}, bt::TaskStatus::Failure, -1}}) {
        SCOPED_TRACE(c.what);
        npc.controller->AreaIndices = c.indices;
        npc.controller->Target = {};
        // The named character and the affection row are both made to lead nowhere, so the choice
        // falls through to the areas.
        npc.controller->TargetCharacterId = 77;  // registered by nobody
        auto task = MakeTask<PickTargetTask>(npc);
        task->targetId = 999;                     // no affection row
        task->OnStart();
        // A roll just above 0 gets past the chance check, which leaves the areas to decide the
        // result.
        task->random.state = 0x200u;
        EXPECT_EQ(task->OnUpdate(), c.expected);
        EXPECT_EQ(npc.controller->Target, c.area < 0 ? Ref<Transform>() : areas[c.area]->transform());
    }

    // Two entries count as a choice even though both mean Area0. That is already the current
    // target, so nothing is left to pick.
    npc.controller->AreaIndices = {1, 1};
    npc.controller->Target = areas[0]->transform();
    auto again = MakeTask<PickTargetTask>(npc);
    again->OnStart();
    again->random.state = 0x200u;
    EXPECT_EQ(again->OnUpdate(), bt::TaskStatus::Failure) << "with a choice, the current area is not picked again";
}

TEST_F(AiPerception, NearestTargetRunsUntilSomeoneQualifiesAndTargetsTheNearest) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto treeSwitch = npc.DriveBySwitch();
    auto task = MakeTask<NearestTargetTask>(npc);
    // Distances of 4, 2 and 6 give a near one, a farther one and one that must never be chosen.
    Npc far("Far", Vector3(4, 0, 0), 2, false);
    Npc near("Near", Vector3(-2, 0, 0), 3, false);
    Npc outOfReach("Away", Vector3(6, 0, 0), 4, false);
    for (const Npc* n : {&far, &near, &outOfReach}) Register(*n, n->object->name());
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Running) << "nobody selectable";
    // The conditions are added step by step. Being selectable is not enough while nobody carries
    // the player tag, so the task goes on waiting.
    for (const Npc* n : {&far, &near, &outOfReach}) n->character->SetSelectable(true);
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Running) << "one body-tag group, nobody on the player side";
    for (const Npc* n : {&far, &near, &outOfReach}) n->object->set_tag(AiTaskUtil::kPlayerTag);
    // The nearest one is ruled out by its state first, which shows that the task falls back to the
    // next in distance; back in state 0 it wins again.
    near.character->stateId = 77;
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Success);
    EXPECT_EQ(treeSwitch->Target, far.object) << "the nearer one lies in state 77";
    near.character->stateId = 0;
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Success);
    EXPECT_EQ(treeSwitch->Target, near.object);
}

TEST_F(AiPerception, TargetAttackerNeedsANameButNotARegisteredCharacter) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto task = MakeTask<TargetAttackerTask>(npc);
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Failure);
    npc.controller->AttackerName = "42";
    // Nobody is registered as 42: the task passes the name on without looking the character up.
    EXPECT_EQ(task->OnUpdate(), bt::TaskStatus::Success);
    EXPECT_EQ(npc.controller->CurrentTargetName, "42");
}

TEST_F(AiPerception, PlayerDistanceAndSightUseTheRegisteredPlayersBody) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    npc.object->transform()->set_eulerAngles(Vector3(0, 90, 0));
    auto beyond = MakeTask<PlayerBeyondDistanceTask>(npc);
    auto sees = MakeTask<SeesPlayerTask>(npc);
    // The two tasks differ without a player: the distance task waits for one, the sight task fails
    // at once.
    EXPECT_EQ(beyond->OnUpdate(), bt::TaskStatus::Running) << "no player yet";
    EXPECT_EQ(sees->OnUpdate(), bt::TaskStatus::Failure);

    Npc hero("Hero", Vector3(2, 0, 0), 42, false);
    auto player = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
    player->ControlledBody = hero.object->transform();
    Registry().RegisterObject(player, AiTaskUtil::kPlayerObjectName);
    // At distance 2 the player is seen and not yet beyond; at 3.5, still straight ahead, both
    // answers flip. The limits of both tasks thus lie between 2 and 3.5.
    EXPECT_EQ(beyond->OnUpdate(), bt::TaskStatus::Failure);
    EXPECT_EQ(sees->OnUpdate(), bt::TaskStatus::Success);
    hero.object->transform()->set_position(Vector3(3.5f, 0, 0));
    EXPECT_EQ(beyond->OnUpdate(), bt::TaskStatus::Success);
    EXPECT_EQ(sees->OnUpdate(), bt::TaskStatus::Failure);
}

}  // namespace
}  // namespace aitest
