/*
 * Drives a kind-C rig through its attacks, guard, stagger, finishing blow and hold reaction, and
 * checks the state, animation, layer and velocity that result. Input reaches the state machine as
 * a command on the character, an event sent to the machine, or a hit recorded in the rig's log,
 * and an update of the machine then takes the transition. Animations are ended by FinishAnimation
 * followed by two updates, while timed states are run with Player::Step at 60 frames a second. The
 * status registry is a singleton, so loops that build several rigs destroy the root and clear the
 * registry before the next pass.
 */
#include "KindCCombatFixture.h"

#include "gameplay/GameLayers.h"
#include "foundation/state/GameState.h"
#include "states/kindc/defence/KindCFinishingBlowState.h"
#include "states/kindc/defence/KindCStaggerState.h"

#include "src/presentation/AudioFixture.h"

#include <vector>

namespace kindctest {
namespace {

using KindCCombat = KindCCombatTest;

TEST_F(KindCCombat, EveryAttackCommandOfTheMainIdleLeadsToTheOneLeapAttack) {
    // Each command gets a fresh rig, because one attack already leaves the idle and spends
    // stamina.
    for (const int32_t command : {17, 20, 63}) {
        KindCRig rig(false, MainMode);
        KindCRig::Frames();
        ASSERT_EQ(rig.Current(), "KindCMainIdleState");
        rig.character->ReceiveCommand(command);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), "KindCLeapAttackState") << command;
        // The id is 17 whichever command came in; 20 and 63 do not become state ids here.
        EXPECT_EQ(rig.character->CurrentStateId(), 17);
        EXPECT_TRUE(Shows(rig, 49));
        EXPECT_EQ(rig.stamina->Value(), 100.0f - rig.params->ChainCost17A) << "the first attack's cost";
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCCombat, TheLeapAttackPassesOnOnlyTheRecoilAndTheHoldCommands) {
    struct Case {
        int32_t command;
        const char* next;
    };
    for (const Case& c : {Case{67, "KindCStaggerState"}, Case{46, "KindCHoldReactionStartState"}}) {
        KindCRig rig(false, MainMode);
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(17));
        ASSERT_EQ(rig.Current(), "KindCLeapAttackState");
        // The commands go in one by one on the same rig, each with its own update, so a dropped
        // one cannot stay behind and act later. 17 is among them: repeating the attack command
        // leads to no other state.
        for (const int32_t other : {0, 1, 13, 17, 64}) {
            rig.character->ReceiveCommand(other);
            rig.Machine().Update();
            EXPECT_EQ(rig.Current(), "KindCLeapAttackState") << other << " is dropped";
        }
        rig.character->ReceiveCommand(c.command);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), c.next) << c.command;
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCCombat, TheLeapLaunchesAlongForwardAndUpAndTheAttacksReturnWhereTheyCameFrom) {
    KindCRig rig(false, MainMode);
    KindCRig::Frames();
    // The body is dynamic only around the launch, since a kinematic one does not move by its
    // velocity. It is made kinematic again before the animation is finished, so that the leap does
    // not carry the rig away.
    rig.rigidbody->set_isKinematic(false);
    ASSERT_TRUE(rig.Step(17));
    ASSERT_EQ(rig.Current(), "KindCLeapAttackState");
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
    rig.rigidbody->set_isKinematic(true);
    FinishAnimation(rig);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");

    ASSERT_TRUE(rig.Step(1));
    ASSERT_TRUE(rig.Step(61));
    ASSERT_EQ(rig.Current(), "KindCMainSprintState");
    rig.rigidbody->set_isKinematic(false);
    // Zeroed so that the velocity read after the entry is the launch alone and not a rest of the
    // sprint.
    rig.rigidbody->set_velocity(Vector3::zero());
    ASSERT_TRUE(rig.Machine().SendEvent(ToEvent(20)));
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindCSprintLeapAttackState");
    const Vector3 launch = Velocity(rig);
    // The rig faces +x (yaw 90), so forward plus up, times 5, is (5, 5, 0).
    EXPECT_NEAR(launch.x, 5.0f, 1e-4f);
    EXPECT_NEAR(launch.y, 5.0f, 1e-4f);
    EXPECT_NEAR(launch.z, 0.0f, 1e-4f);
    rig.rigidbody->set_isKinematic(true);
    FinishAnimation(rig);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindCMainSprintState") << "the sprint leap goes back to the sprint";
}

// A guard raised from the main idle, with a defence value.
void RaiseGuard(const KindCRig& rig) {
    rig.status->Trunk = std::make_shared<TrunkStat>(1, 999, 50);
    KindCRig::Frames();
    // The latch stays set when the helper returns, so the guard is still held; a test that wants
    // the rig back in the idle has to set it to false.
    rig.character->SetCommandLatch(true);
    rig.Machine().Update();
    rig.Machine().Update();
    // ASSERT_EQ returns from the function it stands in, which is why this helper and IntoStagger
    // return void.
    ASSERT_EQ(rig.Current(), "KindCGuardState");
}

TEST_F(KindCCombat, TheGuardPlaysItsAnimationByTheBodysFacing) {
    struct Case {
        float yaw;
        int animation;
    };
    // Only yaw 270, the body facing -x, gives animation 18. Facing +x and both headings along z
    // share 17, so the choice is not a plain left and right split.
    for (const Case& c : std::vector<Case>{{270.0f, 18}, {90.0f, 17}, {0.0f, 17}, {180.0f, 17}}) {
        KindCRig rig(false, MainMode);
        rig.rigidbody->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        RaiseGuard(rig);
        EXPECT_TRUE(Shows(rig, c.animation)) << c.yaw;
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCCombat, APlayerSideBlockShowsTheGuardAgainFromOneSecondBeforeTheAttackerRecoils) {
    KindCRig rig(false, [](KindCRig& r) {
        MainMode(r);
        r.MakePlayer();
    });
    RaiseGuard(rig);
    // Moves the guard to 0.2 s, so that a restart at 1.0 s can be told from normal playback.
    rig.animator->Update(0.2f);
    auto attacker = MakeStub(2.0f);
    // Stays at -1 if command 67 never arrives, which fails the check on the time.
    float timeAtRecoil = -1.0f;
    attacker->onCommand = [&](int32_t command) {
        // Read inside the callback, at the moment 67 arrives: a restart done after the recoil
        // would show here as about 0.2 s. Normalized time times the clip length gives seconds.
        if (command == 67) timeAtRecoil = NormalizedTime(rig) * rig.animator->GetCurrentAnimatorStateInfo(0).length();
    };
    rig.log->RecordHit(HitBy(attacker), attacker->gameObject());
    // The recoil is sent while the hit is being recorded, before any update; the change to the
    // guard hit state waits for the update further down.
    EXPECT_EQ(attacker->commands, std::vector<int32_t>{67});
    EXPECT_NEAR(timeAtRecoil, 1.0f, 1e-3f) << "the guard was restarted at 1.0 s before the 67";
    // The blocker is left as the attacker's LastAttacker, the same record from which the stagger
    // decides whether to announce a parry.
    EXPECT_EQ(attacker->ExtraData()->LastAttacker.get(), rig.character.get());
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindCGuardHitState");
    Object::DestroyImmediate(attacker->gameObject().get());
}

TEST_F(KindCCombat, AGuardWithoutThePlayerTagBlocksWithoutTheReplay) {
    KindCRig rig(false, MainMode);
    RaiseGuard(rig);
    rig.animator->Update(0.2f);
    auto attacker = MakeStub(2.0f);
    rig.log->RecordHit(HitBy(attacker), attacker->gameObject());
    EXPECT_TRUE(attacker->commands.empty());
    // Times 2 because the clip lasts 2 s: 0.2 s of play is a normalized time of 0.1.
    EXPECT_NEAR(NormalizedTime(rig) * 2.0f, 0.2f, 1e-3f) << "the guard keeps its time";
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindCGuardHitState");
    // Lowered before the wait, so that the guarded hit ends with no guard held. 62 frames are 1.03
    // s, just past the stagger.
    rig.character->SetCommandLatch(false);
    Player::Step(62);
    EXPECT_EQ(rig.Current(), "KindCMainIdleState") << "the guarded hit staggers 1 s";
    Object::DestroyImmediate(attacker->gameObject().get());
}

// Into the stagger from the sprint leap attack, which passes the parried blow's command 67 on.
void IntoStagger(const KindCRig& rig) {
    KindCRig::Frames();
    ASSERT_TRUE(rig.Step(1));
    ASSERT_TRUE(rig.Step(61));
    ASSERT_TRUE(rig.Step(20));
    ASSERT_EQ(rig.Current(), "KindCSprintLeapAttackState");
    rig.character->ReceiveCommand(67);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindCStaggerState");
}

TEST_F(KindCCombat, TheStaggerLastsOneSecondOnTheFixedLayerAndAnnouncesOnlyAPlayerSideParry) {
    for (const bool player : {true, false}) {
        KindCRig rig(false, MainMode);
        auto guard = MakeStub(2.0f, 1, player);
        // Set before the stagger is entered, because the notice is raised on entry and counted
        // straight afterwards.
        rig.character->ExtraData()->LastAttacker = guard;
        std::vector<const CharacterBase*> notices;
        auto subscription = GameState::CharacterNotices.Subscribe(
            [&notices](const Ref<CharacterBase>& character) { notices.push_back(character.get()); });
        IntoStagger(rig);
        EXPECT_EQ(notices.size(), player ? 1u : 0u) << player;
        EXPECT_EQ(rig.root->layer(), GameLayers::SpecialMove());
        // 57 frames are 0.95 s, still inside the second; the 4 after them make 61 frames, 1.02 s,
        // just past it.
        Player::Step(57);
        EXPECT_EQ(rig.Current(), "KindCStaggerState");
        Player::Step(4);
        EXPECT_EQ(rig.Current(), "KindCMainIdleState");
        EXPECT_EQ(rig.root->layer(), 0);
        // The callback holds a reference to the local vector, so the subscription has to end
        // before the vector goes out of scope.
        subscription.Dispose();
        Object::DestroyImmediate(guard->gameObject().get());
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCCombat, AStaggerLeftEarlySendsNoStrayEventLater) {
    KindCRig rig(false, MainMode);
    IntoStagger(rig);
    Player::Step(30);
    ASSERT_TRUE(rig.Step(52));
    ASSERT_EQ(rig.Current(), "KindCKnockdownFallState");
    EXPECT_EQ(rig.root->layer(), 0) << "the layer is restored on the early exit";
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty()) << "the stagger's timer is released";
    // Together with the 30 frames before event 52 this makes 65, or 1.08 s, so a timer still
    // running would have fired by now.
    Player::Step(35);
    EXPECT_EQ(rig.Current(), "KindCKnockdownFallState") << "nothing cut the fall short at the old timer's second";
}

TEST_F(KindCCombat, TheFinishingBlowFacesAndStrikesItsAttackerAndCopesWithoutOne) {
    for (const bool withAttacker : {true, false}) {
        KindCRig rig(false, MainMode);
        Ref<StubCharacter> attacker;
        if (withAttacker) {
            attacker = MakeStub(-3.0f);
            rig.character->ExtraData()->LastAttacker = attacker;
        }
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(68));
        ASSERT_EQ(rig.Current(), "KindCFinishingBlowState") << "straight out of the main idle";
        // The attacker stands on the -x side of a rig that faces +x, so facing it means turning
        // from 90 to 270. With no attacker the yaw stays as it was.
        EXPECT_NEAR(rig.Yaw(), withAttacker ? 270.0f : 90.0f, 1e-3f);
        EXPECT_EQ(rig.root->layer(), GameLayers::SpecialMove());
        // The clip's events are raised by hand through the relay, the hit cue with its definition
        // first and then signal A; the strike is looked for after both.
        Relay(rig).NotifyHitCue(std::make_shared<HitDefinition>());
        Relay(rig).RaiseSignalA();
        if (withAttacker) {
            EXPECT_NE(attacker->GetComponent<HitTargetLog>()->HitIdsOf(rig.root), nullptr) << "the blow reached the attacker";
        }
        FinishAnimation(rig);
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindCMainIdleState");
        EXPECT_EQ(rig.root->layer(), 0);
        if (attacker) {
            EXPECT_EQ(attacker->GetComponent<HitTargetLog>()->HitIdsOf(rig.root), nullptr) << "forgotten on exit";
            Object::DestroyImmediate(attacker->gameObject().get());
        }
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCCombat, TheFinishingBlowAsksForTheSoundOfSlot77OnEntry) {
    orvane::testing::AudioContent content;
    auto catalog = orvane::testing::AudioContent::CopyOfBundledCatalog();
    auto manager = orvane::testing::AudioContent::MakeReadyManager(catalog);
    KindCRig rig(false, MainMode);
    KindCRig::Frames();
    ASSERT_FALSE(catalog->Slot(77).IsValid()) << "slot 77 loads on first use";
    ASSERT_TRUE(rig.Step(68));
    ASSERT_EQ(rig.Current(), "KindCFinishingBlowState");
    // The state is not handed the catalog, so the slot turning valid is the evidence that the
    // sound was requested.
    EXPECT_TRUE(catalog->Slot(77).IsValid());
}

TEST_F(KindCCombat, TheHoldReactionRunsItsThreePhasesAndALoopWithNoHoldTimeEndsOnItsFirstInfo) {
    KindCRig rig(false, MainMode);
    rig.params->HoldReactionTime = 0.0f;
    KindCRig::Frames();
    // Command 46 is sent from the leap attack, so 17 has to come first.
    rig.Step(17);
    ASSERT_TRUE(rig.Step(46));
    ASSERT_EQ(rig.Current(), "KindCHoldReactionStartState");
    FinishAnimation(rig);
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindCHoldReactionLoopState");
    // The start and end phases finish with their animation, the loop by its hold time. With a hold
    // time of 0, half a second of animation and two frames are enough.
    rig.animator->Update(0.5f);
    Player::Step(2);
    ASSERT_EQ(rig.Current(), "KindCHoldReactionEndState");
    FinishAnimation(rig);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");
}

}  // namespace
}  // namespace kindctest
