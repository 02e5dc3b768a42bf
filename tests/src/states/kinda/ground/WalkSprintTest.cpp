// Kind-A walking and sprinting of the per-kind table.
#include "src/states/kinda/MovesFixture.h"

#include "character/player/PlayerController.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/state/GameState.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "states/kinda/ground/ActionState1_01.h"
#include "states/kinda/ground/ActionState61_01.h"

namespace kindatest {
namespace {


// Into the walk with the input held.
void Walk(const MovesRig& rig, float x = 1.0f) {
    rig.Move(x, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "ActionState1_01");
    // The step before only changed the state. One more frame with the input held lets the walk put
    // its speed on the motor.
    rig.MoveFor(x, 0.0f, 1);
}

// On through the walk into the sprint with the sprint button held.
void Sprint(const MovesRig& rig) {
    Walk(rig);
    // The flag is set only once the walk is moving, because the sprint is entered from the walk.
    rig.character->SetFlag16(true);
    rig.MoveFor(1.0f, 0.0f, 1);
    ASSERT_EQ(rig.Current(), "ActionState61_01");
    rig.MoveFor(1.0f, 0.0f, 1);
}

TEST(KindAWalkSprint, WalksSprintsAndStopsAgain) {
    MovesRig rig;
    ASSERT_EQ(rig.Current(), "KindAIdleState");
    // A target is set beforehand so that the empty holder checked later can only be the sprint's
    // doing.
    GameState::TargetHolder.SetValue(Ref<CharacterBase>(rig.character));
    const CharacterParams& params = *rig.params;
    Walk(rig, 0.5f);
    EXPECT_TRUE(rig.Requested(ActionState1_01::WalkAnimation));
    EXPECT_TRUE(rig.character->IsMoving());
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, 0.5f * params.WalkSpeedX);

    rig.character->SetFlag16(true);
    rig.MoveFor(1.0f, 0.0f, 1);
    ASSERT_EQ(rig.Current(), "ActionState61_01");
    EXPECT_TRUE(rig.Requested(ActionState61_01::SprintAnimation));
    EXPECT_FALSE(GameState::TargetHolder.Value()) << "the player's sprint drops the target";
    const float before = rig.Stamina();
    rig.MoveFor(1.0f, 0.0f, 10);
    // This sprint moves at the plain run speed, without the SprintFactor that KindASprintState
    // applies.
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, params.RunSpeedX);
    EXPECT_LT(rig.Stamina(), before) << "charged every frame";

    rig.character->SetFlag16(false);
    // Five frames at 60 a second are about 0.083 s, still short of the 0.1 s delay. The three
    // frames after them bring it to about 0.133 s and end the sprint.
    rig.MoveFor(1.0f, 0.0f, 5);
    EXPECT_EQ(rig.Current(), "ActionState61_01") << "0.1 s before the sprint stops";
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, params.RunSpeedX) << "the last velocity stays on the motor";
    rig.MoveFor(1.0f, 0.0f, 3);
    ASSERT_EQ(rig.Current(), "ActionState1_01");

    rig.MoveFor(0.0f, 0.0f, 1);
    EXPECT_EQ(rig.Current(), "KindAIdleState");
}

// The sprint's charge per frame (at 60 frames a second) is the float cost of the body's weapon row.
TEST(KindAWalkSprint, SprintChargesTheWeaponRowsCostEveryFrame) {
    for (const float cost : {0.5f, 0.05f, 0.0f}) {
        SCOPED_TRACE(cost);
        MovesRig rig(true, 1, true, cost);
        Sprint(rig);
        // Read after Sprint has returned, so the charges of the way in are left out and exactly
        // twelve frames are measured.
        const float before = rig.Stamina();
        rig.MoveFor(1.0f, 0.0f, 12);
        ASSERT_EQ(rig.Current(), "ActionState61_01");
        // At a cost of 0.5 twelve frames take 6.0, at 0.05 they take 0.6. The tolerance covers the
        // rounding of repeated float subtraction.
        EXPECT_NEAR(before - rig.Stamina(), cost * 12.0f, 1e-3f);
    }
}

TEST(KindAWalkSprint, SpeedsFollowScriptPlayerSideModelScaleAndSpeedModifier) {
    struct Case {
        bool script, player;
        float scale, modifier;
        float walkX, walkZ, sprintX, sprintZ;  // per unit of input; 0 = from the parameter record
    };
    const Case cases[] = {
        {false, true, 1.0f, 1.0f, 0, 0, 0, 0},
        {false, true, 2.0f, 1.5f, 0, 0, 0, 0},
        {true, true, 2.0f, 1.5f, 0.3f, 0.4f, 0.75f, 0.9f},
        {false, false, 1.0f, 1.0f, 0.3f, 0.4f, 0.75f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << c.player << c.scale << c.modifier);
        MovesRig rig(c.player);
        // Only the x scale changes, yet the expected speeds on both x and z are divided by it.
        rig.model->transform()->set_localScale(Vector3(c.scale, 1.0f, 1.0f));
        CharacterStatusRegistry::Instance()->MealModifier(CharacterStatusRegistry::SpeedKind).Rate = c.modifier;
        if (c.script) EventScriptPlayer::Instance()->SetPlaying(true);
        const CharacterParams& params = *rig.params;
        // In the second row this is 1.5 / 2 = 0.75. The third row has the same scale and modifier
        // but expects the fixed factors, so a playing script must override both.
        const float f = c.modifier / c.scale;
        // A zero in the row selects the value computed from the parameter record. Any other number
        // is taken as the expected factor.
        const float walkX = c.walkX ? c.walkX : params.WalkSpeedX * f, walkZ = c.walkZ ? c.walkZ : params.WalkSpeedZ * f;
        const float runX = c.sprintX ? c.sprintX : params.RunSpeedX * f, runZ = c.sprintZ ? c.sprintZ : params.RunSpeedZ * f;
        Walk(rig, 0.5f);
        rig.MoveFor(0.5f, 0.5f, 1);
        EXPECT_NEAR(rig.motor->MoveInput().x, 0.5f * walkX, 1e-5f);
        EXPECT_NEAR(rig.motor->MoveInput().z, 0.5f * walkZ, 1e-5f);
        rig.character->SetFlag16(true);
        // Two frames are needed: the first enters the sprint, the second lets it write its own
        // speed over the walk's.
        rig.MoveFor(0.5f, 0.5f, 2);
        ASSERT_EQ(rig.Current(), "ActionState61_01");
        EXPECT_NEAR(rig.motor->MoveInput().x, 0.5f * runX, 1e-5f);
        EXPECT_NEAR(rig.motor->MoveInput().z, 0.5f * runZ, 1e-5f);
        // The script player and the speed rate are global and would carry over into the next row.
        if (c.script) EventScriptPlayer::Instance()->SetPlaying(false);
        CharacterStatusRegistry::Instance()->MealModifier(CharacterStatusRegistry::SpeedKind).Rate = 1.0f;
    }
}

TEST(KindAWalkSprint, WalkStartsTheStaminaTimerWithTheDelayOfTheActiveBodyOrTheOthers) {
    const auto settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
    // The two delays differ, so the value found on the regeneration shows which of them was
    // chosen.
    settings->SetPlayerFlagTime(0.25f);
    settings->SetOtherFlagTime(0.75f);
    GameSettingsAsset::SetInstance(settings);
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        MovesRig rig;
        // With no active body registered the character counts as one of the others and gets the
        // second delay.
        CharacterStatusRegistry::Instance()->ActiveBody = active ? rig.root : Ref<GameObject>();
        // Cleared after the rig is built, so the value read below must have been written on the
        // way into the walk.
        rig.regen->RegenFactor = 0.0f;
        Walk(rig);
        EXPECT_FLOAT_EQ(rig.regen->RegenFactor, active ? 0.25f : 0.75f);
        CharacterStatusRegistry::Instance()->ActiveBody = {};
    }
    GameSettingsAsset::SetInstance({});
}

TEST(KindAWalkSprint, WalkDropsDodgeStandingAndSkill22UnderKeyMinusOne) {
    MovesRig rig;
    // The Walk helper is not used here, since its extra frame would already give the character a
    // velocity and the dodge would pass.
    rig.Move(1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "ActionState1_01");
    Forget(rig);
    rig.Command(13);
    EXPECT_EQ(Accepted(rig), -1) << "no velocity yet: standing";
    rig.Move(1.0f, 0.0f);
    // No frame is stepped after the input: the velocity it sets is enough for the same command to
    // be accepted at once.
    rig.Command(13);
    EXPECT_EQ(Accepted(rig), 13);

    for (const bool keyed : {false, true}) {
        SCOPED_TRACE(keyed);
        MovesRig other;
        other.status->TimedEffects = other.root->AddComponent<TimedEffectRegistry>();
        // The index expression alone creates the key. The registry exists in both passes, so only
        // the key can make the difference.
        if (keyed) other.status->TimedEffects->SingleEffects[-1];
        Walk(other);
        Forget(other);
        other.Command(22);
        EXPECT_EQ(Accepted(other), keyed ? -1 : 22);
    }
}

TEST(KindAWalkSprint, SprintDropsEveryCommandOverTheFinishedSprintAttack) {
    MovesRig rig;
    Sprint(rig);
    // A normalized time of 1 puts the animator at the end of the sprint attack, as if it had just
    // finished.
    rig.animator->Play(AnimName(ActionState61_01::SprintAttackAnimation), 0, 1.0f);
    ASSERT_TRUE(rig.RunAnimation(ActionState61_01::SprintAttackAnimation, 2));
    rig.character->SetFlag16(true);
    Forget(rig);
    for (const int32_t command : {17, 20, 13, 12}) rig.Command(command);
    EXPECT_EQ(Accepted(rig), -1);
    rig.animator->Play(AnimName(ActionState61_01::SprintAnimation), 0, 0.0f);
    // The new animation becomes current during this step. Before it, the animator would still
    // report the finished attack.
    rig.Move(1.0f, 0.0f);
    Player::Step();
    rig.Command(20);
    EXPECT_EQ(Accepted(rig), 20) << "another animator state: commands pass again";
}

TEST(KindAWalkSprint, LeavingThePlayersSprintPicksATargetUnlessItTurned) {
    const auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    const auto controller = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
    const auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    directory->Registry = std::make_shared<SceneNamedObjectRegistry>();
    // The controller is registered under the same name its object carries, so a lookup by that
    // name finds it.
    directory->Registry->RegisterObject(Ref<engine::Object>(controller), PlayerController::ObjectName);
    for (const bool turns : {false, true}) {
        SCOPED_TRACE(turns);
        MovesRig rig;
        battle->Busy.SetValue(true);
        controller->ControlledBody = rig.root->transform();
        // The rig's own character is registered as a battle unit, which gives the target search
        // something to find.
        battle->RegisterSpawnedUnit(rig.character);
        Sprint(rig);
        ASSERT_FALSE(GameState::TargetHolder.Value());
        // The directory is published only after the sprint has begun and its empty target has been
        // checked.
        GlobalGameState::SetSceneObjects(directory);
        if (turns) {
            rig.MoveFor(-1.0f, 0.0f, 1);
            EXPECT_EQ(rig.Current(), "ActionState15_02");
        } else {
            rig.character->SetFlag16(false);
            // Eight frames outlast the 0.1 s that the sprint holds on after the release.
            rig.MoveFor(1.0f, 0.0f, 8);
        }
        EXPECT_NE(rig.Current(), "ActionState61_01");
        EXPECT_EQ(static_cast<bool>(GameState::TargetHolder.Value()), !turns);
        // Directory, target and Busy are reset so that the second pass starts without the first
        // one's target.
        GlobalGameState::SetSceneObjects({});
        GameState::TargetHolder.SetValue({});
        battle->Busy.SetValue(false);
    }
}

TEST(KindAWalkSprint, SprintIsLeftWithoutAPlayerControllerInTheScene) {
    MovesRig rig;
    Sprint(rig);
    // Player counts the exceptions it catches, so an error while leaving the sprint would show in
    // this number even if the state still changed.
    const int64_t caught = Player::exceptionsCaught();
    // Exhaustion ends the sprint while the button is still held, so it is left without a release
    // or a turn.
    rig.Exhaust();
    Player::Step();
    EXPECT_NE(rig.Current(), "ActionState61_01");
    EXPECT_EQ(Player::exceptionsCaught(), caught);
}

}  // namespace
}  // namespace kindatest
