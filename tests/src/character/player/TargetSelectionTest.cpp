/*
 * Checks how the controller picks whom to switch to and, in battle, whom to aim at.
 * FindSwitchTarget searches and stores its result as the target, while FindNearestCandidate
 * answers without storing, and several cases compare the two. Distances are measured from the
 * partner, or from a point ahead of the body once one is controlled. Input locks, switch states
 * and a held press can each override the search.
 */
#include "SwitchFixture.h"

#include "input/InputHub.h"

#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/ReadContext.h"
#include "engine/serialization/Serialization.h"

namespace switchtest {
namespace {

TEST_F(SwitchTest, SwitchTargetRangeIsInclusive) {
    struct Case {
        float x;
        bool found;
    };
    // B stands at x = 4, within range, and would otherwise be found in the 5.01 case.
    b->object->SetActive(false);
    // With a range of 5, exactly 5 counts and 5.01 does not; -5 shows that direction plays no part
    // from the partner. The miss follows a hit, so it also proves that the stored target gets
    // cleared.
    for (const Case c : {Case{5.0f, true}, Case{5.01f, false}, Case{-5.0f, true}}) {
        SCOPED_TRACE(c.x);
        a->object->transform()->set_position(Vector3(c.x, 0, 0));
        EXPECT_EQ(static_cast<bool>(player->FindSwitchTarget()), c.found);
        EXPECT_EQ(static_cast<bool>(player->TargetCharacter), c.found) << "stored, or cleared";
        EXPECT_EQ(static_cast<bool>(player->FindNearestCandidate()), c.found);
    }
}

TEST_F(SwitchTest, CandidatesNeedTheirFlagsBodyIdAndSwitchValue) {
    using Spoil = std::function<void(Candidate&)>;
    // Each row breaks exactly one condition of an otherwise valid candidate, so a failure names
    // the condition that was ignored.
    const std::vector<std::pair<const char*, Spoil>> cases{
        {"not switchable", [](Candidate& c) { c.character->SetSelectable(false); }},
        {"inactive", [](Candidate& c) { c.object->SetActive(false); }},
        {"body id not accepted", [](Candidate& c) { c.unit->Calculator->SetBodyId(77); }},
        {"switch value zero", [](Candidate& c) { c.unit->Profile.SwitchValue = 0.0f; }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // At x = 1 it is nearer than A at x = 2 and would win if its spoiled condition were not
        // checked. Body id 8 is accepted by the constructor; 77 is not.
        Candidate candidate(name, Vector3(1, 0, 0), 40, 8);
        Register(candidate, name);
        spoil(candidate);
        EXPECT_EQ(player->FindSwitchTarget(), a->character);
    }
}

// A body's switch value comes from its prefab: loaded, kept by a live copy, and what makes the body
// a candidate at all. The parts the prefab wires point at the copy's own.
TEST_F(SwitchTest, ThePrefabsProfileDecidesWhetherABodyCanBeTaken) {
    auto parsed = PrefabFile::Parse(R"({"root": {"id": 1, "name": "Body", "components": [
        {"type": "StatusSetup", "fields": {"Profile": {"SwitchValue": 2.5, "ImpactValue": 4, "HitReward": 6},
         "RewardAmount": 3, "Animation": {"ref": 3}, "TimedEffects": {"ref": 4}, "BoxCollider": {"ref": 6}}},
        {"type": "CharacterAnimation", "id": 3}, {"type": "TimedEffectRegistry", "id": 4}],
        "children": [{"id": 5, "name": "Box", "components": [{"type": "BoxCollider", "id": 6}]}]}})",
                                    "body.prefab.json");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok()) << parsed.report.errors.front();
    EXPECT_TRUE(parsed.report.warnings.empty()) << parsed.report.warnings.front();
    // The checks run on an instantiated copy, so the references must have been redirected from the
    // template's components to those of the copy.
    const Ref<GameObject> body = Object::Instantiate(Ref<GameObject>(parsed.prefab.get()));
    const Ref<StatusSetup> unit = body->GetComponent<StatusSetup>();
    ASSERT_TRUE(unit);
    EXPECT_FLOAT_EQ(unit->Profile.SwitchValue, 2.5f);
    EXPECT_FLOAT_EQ(unit->Profile.ImpactValue, 4.0f);
    EXPECT_EQ(unit->Profile.HitReward, 6);
    EXPECT_FLOAT_EQ(unit->Profile.BackHitFactor, 1.0f) << "left out: its default";
    EXPECT_EQ(unit->RewardAmount, 3);
    EXPECT_EQ(unit->Animation, body->GetComponent<CharacterAnimation>());
    EXPECT_EQ(unit->TimedEffects, body->GetComponent<TimedEffectRegistry>());
    // The collider sits on a child object, hence the search through children.
    EXPECT_EQ(unit->BoxCollider, body->GetComponentInChildren<BoxCollider>());
    Object::DestroyImmediate(body.get());

    // Applies JSON fields to a live component, so a switch value can change without building
    // another prefab.
    const auto read = [](StatusSetup& target, const char* fields) {
        engine::ReadContext context("body.prefab.json");
        engine::Serialization::ReadFields(target, engine::Json::parse(fields), context);
    };
    // Zero takes A out of the running and B, the next nearest, is chosen; the value 1 below brings
    // A back.
    read(*a->unit, R"({"Profile": {"SwitchValue": 0}})");
    EXPECT_EQ(player->FindSwitchTarget(), b->character);
    read(*a->unit, R"({"Profile": {"SwitchValue": 1}})");
    EXPECT_EQ(player->FindSwitchTarget(), a->character);
}

TEST_F(SwitchTest, EqualDistancesKeepTheFirstInRegistryOrder) {
    // Puts B at distance 2 on the other side, the same distance as A, so only the registry order
    // can decide.
    b->object->transform()->set_position(Vector3(-2, 0, 0));
    EXPECT_EQ(player->FindSwitchTarget(), a->character);
    EXPECT_EQ(player->FindNearestCandidate(), a->character);
}

TEST_F(SwitchTest, FromABodyCandidatesAreMeasuredAheadOfIt) {
    TakeOver(*a);
    // Body at x = 2 facing +Z: the reference point is (2, 0, 5); B at (4, 0, 0) is 5.39 away.
    b->object->transform()->set_position(Vector3(2, 0, 3));
    // B is now 2 away from the reference point at (2, 0, 5), well inside the range of 5.
    EXPECT_EQ(player->FindSwitchTarget(), b->character);
    EXPECT_EQ(player->FindNearestCandidate(), b->character);
    b->object->transform()->set_position(Vector3(4, 0, 0));
    // A itself lies exactly 5 from the reference point, which the inclusive range would accept, so
    // it is the exclusion of the controlled body that leaves the result empty.
    EXPECT_FALSE(player->FindSwitchTarget()) << "the controlled body itself never counts";
}

TEST_F(SwitchTest, TheTopBitLockAloneClearsTheTarget) {
    // Stores A first, so that the later checks can tell a kept target from a cleared one.
    player->FindSwitchTarget();
    // Two lock bits are held together here. The lock takes effect only after Ui is removed and
    // Block is left alone.
    InputHub::AddLock(InputLock::Block | InputLock::Ui);
    EXPECT_EQ(player->FindSwitchTarget(), a->character) << "another bit besides the top one";
    InputHub::RemoveLock(InputLock::Ui);
    EXPECT_FALSE(player->FindNearestCandidate());
    EXPECT_TRUE(player->TargetCharacter) << "the nearest-candidate query stores nothing";
    EXPECT_FALSE(player->FindSwitchTarget());
    EXPECT_FALSE(player->TargetCharacter);
    // The locks are static state, so they are taken back before the next test.
    InputHub::RemoveLock(InputLock::Block);
}

TEST_F(SwitchTest, SwitchStatesAndAHeldPressKeepTheTarget) {
    player->FindSwitchTarget();
    // At x = 40 A is far out of range, so getting A back below means the stored target was kept
    // rather than found by a new search.
    a->object->transform()->set_position(Vector3(40, 0, 0));
    for (const int32_t state : {58, 60}) {
        partner->character->stateId = state;
        EXPECT_EQ(player->FindSwitchTarget(), a->character) << state;
    }
    partner->character->stateId = 9;
    // Here the partner is in an ordinary state and it is the target's own state 60 that keeps it.
    a->character->stateId = 60;
    EXPECT_EQ(player->FindSwitchTarget(), a->character);
    a->character->stateId = 9;
    Press();
    EXPECT_EQ(player->FindSwitchTarget(), a->character) << "a held press keeps it";
    Release();
    // With no switch state and no held press left, the search runs again and finds B at x = 4.
    EXPECT_EQ(player->FindSwitchTarget(), b->character);
}

TEST_F(SwitchTest, BattleTargetCyclesToTheNearestOtherUnit) {
    auto battle = MakeBattle();
    battle->Busy.SetValue(true);
    TakeOver(*a);
    auto enemy1 = std::make_unique<Npc>("E1", Vector3(3, 0, 0), 20);
    auto enemy2 = std::make_unique<Npc>("E2", Vector3(6, 0, 0), 21);
    auto downed = std::make_unique<Npc>("E3", Vector3(2.5f, 0, 0), 22);
    // Depleted but nearest to the body at x = 2, so it would be picked first if depleted units
    // counted.
    dynamic_cast<IRangeFlags&>(*downed->unit->Status).SetDepleted(true);

    battle->RegisterSpawnedUnit(enemy1->character);
    GameState::TargetHolder.SetValue(enemy1->character);
    player->SelectNearestCandidate();
    EXPECT_EQ(GameState::TargetHolder.Value(), enemy1->character) << "one unit is the target even when it is already";
    battle->RegisterSpawnedUnit(downed->character);
    battle->RegisterSpawnedUnit(enemy2->character);
    // Two eligible enemies remain, so the choice has to alternate between them; three rounds show
    // that it also comes back to the first.
    for (int i = 0; i < 3; ++i) {
        const auto before = GameState::TargetHolder.Value();
        player->SelectNearestCandidate();
        EXPECT_NE(GameState::TargetHolder.Value(), before) << "the current target is never chosen again";
        EXPECT_NE(GameState::TargetHolder.Value(), downed->character);
    }
    // With the controlled body aiming, the switch button cycles the target and locks nothing.
    a->character->SetStanceMode(true);
    const auto before = GameState::TargetHolder.Value();
    Press();
    // In stance mode the press is spent on changing the battle target, so no switch begins and no
    // lock needs releasing.
    EXPECT_NE(GameState::TargetHolder.Value(), before);
    EXPECT_FALSE(player->SwitchLocked());
    battle->Busy.SetValue(false);
    const auto outside = GameState::TargetHolder.Value();
    player->SelectNearestCandidate();
    EXPECT_EQ(GameState::TargetHolder.Value(), outside) << "nothing outside a battle";
}

}  // namespace
}  // namespace switchtest
