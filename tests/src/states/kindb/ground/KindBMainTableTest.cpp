/*
 * Drives a kind B character through its main idle, move and sprint states and checks which state,
 * animation, damage or target comes out. A test builds a KindBRig from MainIdle(), updates the
 * machine so that it enters the idle, feeds it commands, move input, hits or table events, then
 * reads the state name with rig.Current(). Event 1 leads from the idle to the move and event 61
 * from there to the sprint, so sprint tests step them in that order. Battle, scene objects and
 * settings are global and have to be dropped between tests.
 */
#include "src/states/kindb/KindBFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/character/CurveMath.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/state/GameState.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindbtest {
namespace {


class KindBMainTableTest : public ::testing::Test {
protected:
    // Two sprint tests leave their battle or scene directory installed when they end. Emptying
    // both here keeps a later test from finding a controller it did not register.
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        GlobalGameState::SetSceneObjects({});
        GlobalGameState::SetBattle({});
    }
    // A rig whose status starts it in the main idle (entered, one update run).
    static Options MainIdle(bool player = false) {
        Options options;
        options.player = player;
        // The flag goes on the status registered under the rig's own character id. It is set in
        // the hook because the start state depends on it, so setting it on a finished rig would be
        // too late.
        options.beforeSetup = [](KindBRig& rig) { RegisterStatus(rig.status->Calculator->CharacterId())->ScriptFlag = true; };
        return options;
    }
    // Makes the animator's current state the animation at index, at a normalized time.
    static void ShowAnimation(KindBRig& rig, int index, float normalizedTime) {
        rig.animator->Play(CharacterAnimation::StateNames()[static_cast<size_t>(index)], 0, normalizedTime);
        // Play only requests the state. An update of zero seconds makes it current without moving
        // its time on, so the machine next reads exactly normalizedTime.
        rig.animator->Update(0.0f);
    }
    // A hit of kind 0 without an attacker through the current state's hit listener.
    static std::shared_ptr<AttackSpec> Hit(KindBRig& rig) {
        auto hit = AttackSpec::FromValues(0, 0, 0.0f, 0, 0, {});
        // Calls the listener directly, without the hit log. The returned pointer lets a test tell
        // by identity whether this very hit became LastAttack.
        rig.Machine().CurrentActionState()->HitListener().OnHitReceived(hit);
        return hit;
    }
};

TEST_F(KindBMainTableTest, TheMainIdleRestsWhileExhaustedThenShowsItsIdleOnce) {
    KindBRig rig(MainIdle());
    // Depleted before the first update, so the idle is already exhausted when it is entered and
    // takes the resting branch with animation 22.
    rig.stamina->SetDepleted(true);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBMainIdleState");
    CharacterAnimation& animation = *rig.status->Animation;
    EXPECT_EQ(animation.CurrentStateHash(), AnimationHash(22));
    EXPECT_EQ(rig.character->rests, 1);
    EXPECT_TRUE(rig.character->StanceMode());
    EXPECT_TRUE(rig.regen->IsRegenerating());
    EXPECT_TRUE(rig.regen->IsDepleting()) << "the tick runs";
    EXPECT_FLOAT_EQ(rig.regen->RegenFactor, GameSettingsAsset::DefaultOtherFlagTime) << "not the active body";

    rig.character->ReceiveCommand(12);
    rig.character->ReceiveMoveInput(Vector2(0.5f, 0.0f));
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBMainIdleState") << "exhausted: commands and move input are refused";
    EXPECT_EQ(rig.character->behaviourRuns, 0);

    rig.stamina->SetDepleted(false);
    rig.Machine().Update();
    EXPECT_EQ(animation.CurrentStateHash(), AnimationHash(25));
    EXPECT_EQ(rig.character->behaviourRuns, 1);
    // Moves the animator off 25 by hand. If the idle showed 25 again on the next update, the hash
    // would change back and the check would fail.
    animation.CrossFade(17);
    rig.Machine().Update();
    EXPECT_EQ(animation.CurrentStateHash(), AnimationHash(17)) << "25 is shown once per stay";
    EXPECT_EQ(rig.character->behaviourRuns, 2);

    // No command is sent here: the latch alone has to lead to the guard on the next update.
    rig.character->SetCommandLatch(true);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBGuardState") << "the held guard";
}

TEST_F(KindBMainTableTest, TheActiveBodyRegeneratesAtItsOwnRate) {
    const auto settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
    settings->SetPlayerFlagTime(0.25f);
    GameSettingsAsset::SetInstance(settings);
    KindBRig rig(MainIdle());
    // The regeneration rate depends on whether this body is the active one. With the rig's root
    // registered the factor is the player time of 0.25, where the test above got the other
    // default.
    CharacterStatusRegistry::Instance()->ActiveBody = rig.root;
    rig.Machine().Update();
    EXPECT_FLOAT_EQ(rig.regen->RegenFactor, 0.25f);
    // The instance is global, so a later test would otherwise regenerate with this 0.25 too.
    GameSettingsAsset::SetInstance({});
}

TEST_F(KindBMainTableTest, TheMainIdleFiltersCommandsByTheCurrentAnimation) {
    struct Case {
        int animation;
        int32_t command;
        std::string target;  // "" when the command is ignored
    };
    // The filter works on pairs, not on the command alone. Command 13 is refused during animations
    // 13 to 16 but taken during 25, while 17 and 20 swap roles between 49 and 53.
    const Case cases[] = {
        {13, 13, ""},
        {16, 13, ""},
        {14, 13, ""},
        {15, 13, ""},
        {25, 13, "KindBBackstepState"},
        {49, 17, ""},
        {53, 17, "KindBComboAttack1State"},
        {53, 20, ""},
        {49, 20, "KindBLeapAttackState"},
    };
    for (const Case& c : cases) {
        KindBRig rig(MainIdle());
        // The idle shows its own animation once per stay. Two updates let that happen first, so it
        // does not replace the one the case puts on next.
        rig.Machine().Update();
        rig.Machine().Update();
        ShowAnimation(rig, c.animation, 0.3f);
        rig.character->ReceiveCommand(c.command);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), c.target.empty() ? "KindBMainIdleState" : c.target)
            << "command " << c.command << " during " << c.animation;
    }
}

TEST_F(KindBMainTableTest, TheMainIdleIgnoresAHitOnceTheGuardEndHasPlayed) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    // Normalized time 1.0 is the end of the clip. The same animation at 0.5 still lets a hit
    // through, and so does 25 at its end, so both the animation and its time matter.
    ShowAnimation(rig, 17, 1.0f);
    Hit(rig);
    EXPECT_EQ(rig.character->LastAttack, nullptr) << "not resolved";
    ShowAnimation(rig, 17, 0.5f);
    // Hit(rig) runs while the arguments are evaluated and LastAttack is passed by reference, so
    // the comparison sees the value after the hit.
    EXPECT_EQ(rig.character->LastAttack, Hit(rig));
    ShowAnimation(rig, 25, 1.0f);
    EXPECT_EQ(rig.character->LastAttack, Hit(rig));
}

TEST_F(KindBMainTableTest, AHitInTheMainIdleIsResolvedOnTheCharacterAndLeadsToItsReaction) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBMainIdleState");
    const auto attacker = GameObject::Create("KindBAttacker");
    attacker->transform()->set_position(Vector3(2.0f, 0.0f, 0.0f));
    auto definition = std::make_shared<HitDefinition>();
    definition->Amount = 1.0f;
    const auto hit = std::make_shared<AttackSpec>(definition, 3, 10, 0.0f, Ref<CharacterBase>(attacker->AddComponent<TestKindB>()),
                                                  nullptr);
    // The log delivers the hit right away: damage and kind are checked before the machine runs.
    // The reaction state follows on the next update.
    rig.log->RecordHit(hit, attacker);
    EXPECT_EQ(rig.character->ExtraData()->LastDamage, CurveMath::ApplyRatioCurve(1, 10, 10, 1.0f));
    EXPECT_EQ(rig.character->ExtraData()->LastHitKind, 3);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBKnockbackState") << "a kind-3 hit from the front: event 47";
    Object::DestroyImmediate(attacker.get());
}

TEST_F(KindBMainTableTest, TheMainMoveIgnoresTheDodgeWithoutInput) {
    // Without input the move state ends in the idle on this same update, so the refused dodge
    // shows as KindBMainIdleState rather than as staying in the move.
    for (const bool moving : {false, true}) {
        KindBRig rig(MainIdle());
        rig.Machine().Update();
        ASSERT_TRUE(rig.Step(1));
        ASSERT_EQ(rig.Current(), "KindBMainMoveState");
        if (moving) rig.character->ReceiveMoveInput(Vector2(0.5f, 0.0f));
        rig.character->ReceiveCommand(13);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), moving ? "KindBDodgeState" : "KindBMainIdleState");
    }
}

TEST_F(KindBMainTableTest, TheMainSprintSettlesForATenthOfASecondBeforeItLeaves) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    rig.Step(1);
    rig.Step(61);
    ASSERT_EQ(rig.Current(), "KindBMainSprintState");
    rig.character->SetFlag16(true);
    for (int i = 0; i < 10; ++i) {
        // Input is sent again before each frame, so that the sprint has both its input and its
        // held flag throughout.
        rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
        Player::Step();
    }
    EXPECT_EQ(rig.Current(), "KindBMainSprintState") << "input with the sprint held keeps it";
    rig.character->SetFlag16(false);
    Player::Step(5);
    EXPECT_EQ(rig.Current(), "KindBMainSprintState") << "5 frames are less than 0.1 s";
    // One held frame between two releases. Without a reset the releases would add up to 10 frames,
    // about 0.17 s, and the sprint would already have ended; with it the second release stands at
    // 5 frames, about 0.083 s.
    rig.character->SetFlag16(true);
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    Player::Step();
    rig.character->SetFlag16(false);
    Player::Step(5);
    EXPECT_EQ(rig.Current(), "KindBMainSprintState") << "the held frame reset the settle time";
    // Now 7 frames since the held one, about 0.117 s at 60 frames a second, which is past the 0.1
    // s limit.
    Player::Step(2);
    EXPECT_NE(rig.Current(), "KindBMainSprintState");
}

TEST_F(KindBMainTableTest, TheMainSprintPicksATargetAgainOnlyWhenItDidNotTurn) {
    const auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    battle->Busy.SetValue(true);
    const auto controller = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
    const auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    directory->Registry = std::make_shared<SceneNamedObjectRegistry>();
    directory->Registry->RegisterObject(Ref<engine::Object>(controller), PlayerController::ObjectName);
    for (const bool turns : {false, true}) {
        KindBRig rig(MainIdle(true));
        // Each pass builds a new rig, so the shared controller has to be pointed at the new body.
        controller->ControlledBody = rig.root->transform();
        battle->RegisterSpawnedUnit(rig.character);
        GameState::TargetHolder.SetValue(rig.character);
        rig.Machine().Update();
        rig.Step(1);
        rig.Step(61);
        ASSERT_EQ(rig.Current(), "KindBMainSprintState");
        EXPECT_FALSE(GameState::TargetHolder.Value()) << "the sprint drops the target";
        // Installed after the sprint has dropped the target, so a target found at the end was
        // picked again later and is not the one set above.
        GlobalGameState::SetSceneObjects(directory);
        // The rig faces positive x. Input of -1 turns it and ends the sprint on this update; input
        // of +1 keeps it running until the release below.
        rig.character->ReceiveMoveInput(Vector2(turns ? -1.0f : 1.0f, 0.0f));
        rig.Machine().Update();
        if (!turns) {
            rig.character->SetFlag16(false);
            // 8 frames are about 0.133 s, enough to outlast the settle time.
            Player::Step(8);
        }
        EXPECT_NE(rig.Current(), "KindBMainSprintState");
        EXPECT_EQ(static_cast<bool>(GameState::TargetHolder.Value()), !turns) << (turns ? "turned" : "released");
        GlobalGameState::SetSceneObjects({});
    }
}

TEST_F(KindBMainTableTest, TheMainSprintLeavesWithoutAPlayerControllerInTheScene) {
    KindBRig rig(MainIdle(true));
    rig.Machine().Update();
    rig.Step(1);
    rig.Step(61);
    ASSERT_EQ(rig.Current(), "KindBMainSprintState");
    // Exhaustion skips the settle time, so a single update is enough to leave the sprint.
    rig.stamina->SetDepleted(true);
    EXPECT_NO_THROW(rig.Machine().Update()) << "exhausted: back to the move at once, no target to pick";
    EXPECT_NE(rig.Current(), "KindBMainSprintState");
    const auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    directory->Registry = std::make_shared<SceneNamedObjectRegistry>();
    GlobalGameState::SetSceneObjects(directory);
    // Stamina comes back before the steps, because a depleted sprint would end on its first
    // update.
    rig.stamina->SetDepleted(false);
    rig.Step(1);
    rig.Step(61);
    rig.stamina->SetDepleted(true);
    EXPECT_NO_THROW(rig.Machine().Update()) << "a registry without the controller";
}

}  // namespace
}  // namespace kindbtest
