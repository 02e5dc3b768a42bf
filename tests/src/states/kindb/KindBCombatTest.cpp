/*
 * Drives a kind-B character through dodges, combos, guarding, staggers, an air attack and the
 * finishing blow, and checks which state its machine reaches. Events go in through Step or
 * ReceiveCommand, hits through the hit log, and animation progress through the relay's signals or
 * FinishAnimation. Results are read from the current state, the body's velocity, the stamina and
 * the data that attacker and guard keep about each other. Each rig starts in the main idle,
 * because MainIdle sets the status's script flag before setup. Timed states depend on the shared
 * timers and on player frames at 60 per second, so their tests count frames.
 */
#include "KindBCombatFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/state/GameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "states/kindb/defence/KindBFinishingBlowState.h"
#include "states/kindb/defence/KindBStaggerState.h"

#include <vector>

namespace kindbtest {
namespace {

using KindBCombat = KindBCombatTest;

// In the backstep holding the direction (which its exit hands to the motor), then event 13 into
// the dodge.
void EnterDodge(KindBRig& rig, const Vector3& direction) {
    // The first update enters the start state, without which event 13 would have no idle to leave.
    // A failed ASSERT in this helper returns only from the helper, so the calling test still runs
    // on.
    rig.Machine().Update();
    ASSERT_TRUE(rig.Step(13));
    ASSERT_EQ(rig.Current(), "KindBBackstepState");
    // The stick's second axis carries the world z of the direction; its y is dropped.
    rig.character->ReceiveMoveInput(Vector2(direction.x, direction.z));
    ASSERT_TRUE(rig.Step(13));
    ASSERT_EQ(rig.Current(), "KindBDodgeState");
}

TEST_F(KindBCombat, TheDodgePlaysItsAnimationByTheMotorsDirection) {
    struct Case {
        Vector3 direction;
        int animation;
    };
    // 14 plays for +z, 15 for -z, and 13 for sideways or no input. With z at 1 or -1, an x of
    // 0.333 still counts as straight, while 0.34 already counts as sideways.
    const std::vector<Case> cases{{{0.0f, 0.0f, 1.0f}, 14},   {{0.0f, 0.0f, -1.0f}, 15}, {{0.333f, 0.0f, 1.0f}, 14},
                                  {{-0.333f, 0.0f, -1.0f}, 15}, {{0.34f, 0.0f, 1.0f}, 13}, {{1.0f, 0.0f, 0.0f}, 13},
                                  {{0.0f, 0.0f, 0.0f}, 13}};
    for (const Case& c : cases) {
        KindBRig rig(MainIdle());
        EnterDodge(rig, c.direction);
        EXPECT_TRUE(Shows(rig, c.animation)) << c.direction.x << ", " << c.direction.z;
        // The dodge takes the direction out of the motor on entry, so the motor does not go on
        // moving by it.
        EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
    }
}

TEST_F(KindBCombat, TheDodgeLaunchesFlatAlongItsDirectionOnTopOfTheGroundVelocity) {
    {
        KindBRig rig(MainIdle());
        rig.body->SetGroundVelocity(Vector3(2.0f, 0.0f, 0.0f));
        rig.Machine().Update();
        rig.Step(13);
        // This leftover velocity would show in the result if the launch added to it. Only the
        // ground's (2, 0, 0) remains, so the launch replaces the body's velocity, including its
        // vertical part.
        rig.character->GetCachedComponent()->set_velocity(Vector3(9.0f, 4.0f, 9.0f));
        rig.Step(13);
        EXPECT_EQ(Velocity(rig), Vector3(2.0f, 0.0f, 0.0f)) << "no input: only the ground velocity";
    }
    KindBRig rig(MainIdle());
    rig.params->DodgeSpeed = 6.0f;
    // The input has length 0.5 but the launch is still 2 * 6 = 12. If the length scaled the speed,
    // 6 would come out.
    EnterDodge(rig, Vector3(0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Velocity(rig), Vector3(0.0f, 0.0f, 12.0f)) << "twice the speed along z";
    EXPECT_EQ(rig.stamina->Value(), 100.0f - 2 * rig.params->DefendCost) << "the backstep and the dodge paid";
}

TEST_F(KindBCombat, TheDodgesCancelWindowTurnsInputAgainstTheFacingIntoABackstepThatTakesTheHeldInput) {
    KindBRig rig(MainIdle());
    EnterDodge(rig, Vector3(1.0f, 0.0f, 0.0f));
    // The rig faces +x, so this input points against its facing. It is held during the dodge and
    // used only once the cancel window is open.
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    rig.character->ReceiveCommand(17);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBDodgeState") << "the window is closed";
    // Signal A from the animation relay opens the cancel window. The same command that had no
    // effect before it now leads out of the dodge.
    rig.relay->RaiseSignalA();
    rig.character->ReceiveCommand(17);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBBackstepState") << "17 against the facing became 14";
    // The dodge handed the held input back to the motor, which the backstep launched along.
    EXPECT_EQ(Velocity(rig), Vector3(-(rig.params->BackDodgeSpeed + 1.0f), 0.0f, 0.0f));
}

TEST_F(KindBCombat, TheBackstepLaunchesStraightBackFlat) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    // The upward 3 is there to show that the launch clears the vertical speed instead of keeping
    // it.
    rig.character->GetCachedComponent()->set_velocity(Vector3(0.0f, 3.0f, 0.0f));
    ASSERT_TRUE(rig.Step(13));
    ASSERT_EQ(rig.Current(), "KindBBackstepState");
    EXPECT_EQ(Velocity(rig), Vector3(-(rig.params->BackDodgeSpeed + 1.0f), 0.0f, 0.0f));
    EXPECT_TRUE(Shows(rig, 16));
    // The input leans only slightly to +x, the way the rig faces, so command 17 is not turned into
    // a backstep as it is for input against the facing.
    rig.character->ReceiveMoveInput(Vector2(0.2f, 1.0f));
    rig.relay->RaiseSignalA();
    rig.character->ReceiveCommand(17);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBDodgeState") << "the stick held up leads into the dodge";
}

TEST_F(KindBCombat, TwoAttackPressesPlayTheSecondStepABufferedLeapIsRefusedThenIdles) {
    {
        KindBRig rig(MainIdle());
        rig.Machine().Update();
        ASSERT_TRUE(rig.Step(17));
        ASSERT_EQ(rig.Current(), "KindBComboAttack1State");
        EXPECT_EQ(rig.stamina->Value(), 100.0f - rig.params->ChainCost17A);
        // Both presses arrive while the first step's animation still plays, so they can only be
        // buffered. The step changes after FinishAnimation, not on the update right below.
        rig.character->ReceiveCommand(17);
        rig.character->ReceiveCommand(17);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), "KindBComboAttack1State") << "buffered until the animation has played";
        rig.FinishAnimation();
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindBComboAttack2State");
    }
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    rig.Step(17);
    // The buffered 20 is sent on the first update after the animation has ended. This state has no
    // transition for it, so that update changes nothing and the state ends by itself on the
    // following one.
    rig.character->ReceiveCommand(20);
    rig.FinishAnimation();
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBComboAttack1State") << "20 has no entry here";
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBMainIdleState") << "event 0 on the next update";
}

TEST_F(KindBCombat, AnAttackBufferedInAnEarlierStayDoesNotCarryOver) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    rig.Step(17);
    // This press is buffered during the first stay, and event 13 then leaves before it is sent. If
    // the buffer survived, the second stay would lead into the second combo step at its end
    // instead of the idle.
    rig.character->ReceiveCommand(17);
    ASSERT_TRUE(rig.Step(13));
    ASSERT_EQ(rig.Current(), "KindBDodgeState") << "left before the buffer was sent";
    ASSERT_TRUE(rig.Step(17));
    ASSERT_EQ(rig.Current(), "KindBComboAttack1State");
    rig.FinishAnimation();
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindBMainIdleState");
}

// A guard raised from the main idle, with a defence value.
void RaiseGuard(KindBRig& rig) {
    // The trunk stat gives the status its defence value, set before the guard goes up. The command
    // latch must stay set afterwards, since the guard drops once it is released.
    rig.status->Trunk = std::make_shared<TrunkStat>(1, 999, 50);
    rig.Machine().Update();
    rig.character->SetCommandLatch(true);
    rig.Machine().Update();
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBGuardState");
}

// Builds a hit from the attacker with a damage amount of 1. A piercing one sets Flag25, which
// carries it through a guard even from the front. Tests may still change the definition until they
// record the hit.
std::shared_ptr<AttackSpec> Hit(const Ref<StubAttacker>& attacker, int32_t effectKind = 0, bool piercing = false) {
    auto definition = std::make_shared<HitDefinition>();
    definition->Amount = 1.0f;
    definition->Flag25 = piercing;
    auto attack = std::make_shared<AttackSpec>(definition, effectKind, 30, 0.0f, attacker, nullptr);
    return attack;
}

TEST_F(KindBCombat, TheGuardBlocksByTheAttackersSideTypeAndState) {
    struct Case {
        float x;  // the guard faces +x: positive x is in front
        int32_t type;
        int32_t state;
        bool piercing;
        bool blocked;
    };
    // From the front a plain hit is blocked and a piercing one is not. From behind, type and state
    // decide together: type 19 is blocked in state 27 but not in 29, type 13 in 26 but not in 27,
    // and type 10 the other way round, in 27 but not in 26. Type 1 gets no such exception.
    const std::vector<Case> cases{{2.0f, 1, 0, false, true},    {-2.0f, 19, 27, false, true}, {-2.0f, 13, 27, false, false},
                                  {-2.0f, 13, 26, false, true}, {-2.0f, 10, 27, false, true}, {-2.0f, 10, 26, false, false},
                                  {-2.0f, 19, 29, false, false}, {-2.0f, 1, 26, false, false}, {2.0f, 1, 0, true, false}};
    for (const Case& c : cases) {
        KindBRig rig(MainIdle());
        RaiseGuard(rig);
        auto attacker = MakeAttacker(c.x, c.type);
        attacker->stateId = c.state;
        // Recording only hands the hit over; the guard's own change of state shows after the next
        // machine update.
        rig.log->RecordHit(Hit(attacker, 0, c.piercing), attacker->gameObject());
        rig.Machine().Update();
        // An unblocked hit is resolved: a plain hit's reaction (42 or 43) leads into the hit reaction.
        EXPECT_EQ(rig.Current(), c.blocked ? "KindBGuardHitState" : "KindBHitReactionState")
            << c.x << " type " << c.type << " state " << c.state;
        if (c.blocked) {
            EXPECT_EQ(rig.character->ExtraData()->LastAttacker.get(), attacker.get());
        }
        EXPECT_TRUE(attacker->commands.empty()) << "a guard without the player tag sends no 67";
        // The attacker is destroyed in each pass so that it does not stand in the scene during the
        // next case.
        Object::DestroyImmediate(attacker->gameObject().get());
    }
}

TEST_F(KindBCombat, APlayerSideGuardMakesItsAttackerRecoil) {
    KindBRig rig(MainIdle(true));
    RaiseGuard(rig);
    auto attacker = MakeAttacker(2.0f);
    auto hit = Hit(attacker);
    // The flag is set before the hit is recorded, because recording it is what copies the flag to
    // the attacker.
    hit->Definition->Flag26 = true;
    rig.log->RecordHit(hit, attacker->gameObject());
    // No machine update has run yet: command 67 reaches the attacker during RecordHit itself. The
    // attacker then holds the guard as its LastAttacker, which is how it knows who parried it.
    EXPECT_EQ(attacker->commands, std::vector<int32_t>{67});
    EXPECT_EQ(attacker->ExtraData()->LastAttacker.get(), rig.character.get());
    EXPECT_TRUE(attacker->ExtraData()->SecondHitFlag) << "the hit's second definition flag";
}

TEST_F(KindBCombat, AHitWhoseAttackerIsGoneSkipsTheGuardForTheCommonResolution) {
    KindBRig rig(MainIdle(true));
    RaiseGuard(rig);
    auto attacker = MakeAttacker(2.0f);
    const auto hit = Hit(attacker);
    auto shot = GameObject::Create("Shot");
    // The hit keeps a reference to an attacker that no longer exists, while the shot passed along
    // with it is still alive. The rig is on the player side, so a guard that went on to answer the
    // attacker would have to use that dead reference.
    Object::DestroyImmediate(attacker->gameObject().get());
    EXPECT_NO_THROW(rig.log->RecordHit(hit, shot));
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBHitReactionState") << "resolved as a hit, not blocked";
    EXPECT_GT(rig.character->ExtraData()->LastDamage, 0);
}

TEST_F(KindBCombat, ReleasingTheGuardOrRunningOutOfStaminaLeavesItOnTheNextUpdate) {
    for (const bool exhaust : {false, true}) {
        KindBRig rig(MainIdle());
        RaiseGuard(rig);
        // The latch stays set when the stamina runs out, so in that pass only the exhaustion can
        // end the guard.
        if (exhaust)
            rig.stamina->SetDepleted(true);
        else
            rig.character->SetCommandLatch(false);
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindBMainIdleState") << exhaust;
    }
}

TEST_F(KindBCombat, AGuardedHitOfEffectKindZeroStillStaggersOneSecondOfWorldTime) {
    for (const float speed : {1.0f, 0.5f}) {
        auto pause = std::make_shared<WorldPauseController>();
        GlobalGameState::SetWorldPause(pause);
        // The speed is set before the hit, so the whole stagger runs at it. At 0.5, one second of
        // world time takes 120 frames instead of 60.
        pause->SetWorldSpeed(speed);
        KindBRig rig(MainIdle());
        RaiseGuard(rig);
        auto attacker = MakeAttacker(2.0f);
        rig.log->RecordHit(Hit(attacker, 0), attacker->gameObject());
        rig.Machine().Update();
        ASSERT_EQ(rig.Current(), "KindBGuardHitState");
        // With the latch still set the idle would raise the guard again, and the final check would
        // not find the idle.
        rig.character->SetCommandLatch(false);
        const int frames = speed == 1.0f ? 60 : 120;
        // The two steps bracket the end: 58 frames are too few and 61 are enough at full speed,
        // 118 and 121 at half speed.
        Player::Step(frames - 2);
        EXPECT_EQ(rig.Current(), "KindBGuardHitState") << speed;
        Player::Step(3);
        EXPECT_EQ(rig.Current(), "KindBMainIdleState") << speed;
        Object::DestroyImmediate(attacker->gameObject().get());
        Object::DestroyImmediate(rig.root.get());
        Object::DestroyImmediate(rig.ground.get());
        GlobalGameState::SetWorldPause(nullptr);
    }
}

TEST_F(KindBCombat, TheStaggerLastsOneSecondAndAnnouncesOnlyAPlayerSideParry) {
    // (the parrying side is the player's, the parried hit asked for no notice)
    for (const auto& [player, noticeOff] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
        KindBRig rig(MainIdle());
        auto guard = MakeAttacker(2.0f, 1, player);
        // Set by hand to what a parry leaves on the attacker, so the stagger can be tested without
        // a real guard and hit.
        rig.character->ExtraData()->LastAttacker = guard;
        rig.character->ExtraData()->ParryNoticeOff = noticeOff;
        std::vector<const CharacterBase*> notices;
        // The callback writes into the local list by reference, so the subscription is disposed
        // before the list goes out of scope at the end of the pass.
        auto subscription = GameState::CharacterNotices.Subscribe(
            [&notices](const Ref<CharacterBase>& character) { notices.push_back(character.get()); });
        rig.Machine().Update();
        // The stagger is reached from an attack, as when a swing is parried: 17 starts the combo
        // and 67 breaks it off.
        rig.Step(17);
        ASSERT_TRUE(rig.Step(67));
        ASSERT_EQ(rig.Current(), "KindBStaggerState");
        EXPECT_EQ(notices.size(), player && !noticeOff ? 1u : 0u) << player << noticeOff;
        EXPECT_EQ(rig.relay->gameObject()->layer(), GameLayers::SpecialMove());
        // 58 frames fall just short of one second and 61 pass it.
        Player::Step(58);
        EXPECT_EQ(rig.Current(), "KindBStaggerState");
        Player::Step(3);
        EXPECT_EQ(rig.Current(), "KindBMainIdleState");
        EXPECT_EQ(rig.relay->gameObject()->layer(), 0) << "the body layer is back";
        subscription.Dispose();
        Object::DestroyImmediate(guard->gameObject().get());
    }
}

TEST_F(KindBCombat, AStaggerLeftEarlySendsNoStrayEventLater) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    rig.Step(17);
    rig.Step(67);
    ASSERT_EQ(rig.Current(), "KindBStaggerState");
    // Event 52 leaves the stagger at half a second. The 33 frames stepped later make 63 in all,
    // past the 60 at which the old timer would have fired.
    Player::Step(30);
    ASSERT_TRUE(rig.Step(52));
    ASSERT_EQ(rig.Current(), "KindBKnockdownFallState");
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty()) << "the stagger's timer is released";
    Player::Step(33);
    EXPECT_EQ(rig.Current(), "KindBKnockdownFallState") << "nothing cut the fall short at the old timer's second";
}

TEST_F(KindBCombat, TheMainAirAttackLandsWithEvent41OnTheFirstGroundedUpdate) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    rig.root->transform()->set_position(Vector3(0.0f, 2.0f, 0.0f));
    Physics::SyncTransforms();
    // The motor learns whether it is on the ground in its FixedUpdate, which machine updates do
    // not run. After each move the transforms are synced first and the motor updated second, or it
    // would still judge by the old position.
    rig.motor->FixedUpdate();
    rig.Step(12);
    ASSERT_TRUE(rig.Step(17));
    ASSERT_EQ(rig.Current(), "KindBMainAirAttackState");
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindBMainAirAttackState") << "still airborne";
    rig.root->transform()->set_position(Vector3(0.0f, 0.0f, 0.0f));
    Physics::SyncTransforms();
    rig.motor->FixedUpdate();
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindBMainLandState");
}

TEST_F(KindBCombat, TheFinishingBlowTurnsTowardItsTargetAndStrikesWithTheStoredAttackValue) {
    KindBRig rig(MainIdle());
    RaiseGuard(rig);
    // 42 * 1.5 = 63, so the power checked below tells which of the two values the blow used.
    rig.status->Strength->SetPercentBonus(50);  // 63 with the bonus, 42 stored
    auto attacker = MakeAttacker(-3.0f);
    // MakeAttacker places it on the x axis only; the added z puts the target halfway between -x
    // (yaw 270) and +z (yaw 360), which gives the expected 315.
    attacker->transform()->set_position(Vector3(-3.0f, 0.0f, 3.0f));
    Physics::SyncTransforms();
    rig.character->ExtraData()->LastAttacker = attacker;
    ASSERT_TRUE(rig.Step(68));
    // The cue brings the hit's definition and signal A follows it. The blow is checked only after
    // both.
    rig.relay->NotifyHitCue(std::make_shared<HitDefinition>());
    rig.relay->RaiseSignalA();
    ASSERT_TRUE(attacker->LastAttack) << "the blow reached the attacker";
    EXPECT_EQ(attacker->LastAttack->Power, 42);
    // Faced along -x first, then turned toward the target's flattened direction (-3, 0, 3).
    EXPECT_NEAR(rig.root->transform()->rotation().eulerAngles().y, 315.0f, 0.1f);
}

TEST_F(KindBCombat, TheFinishingBlowFacesAndStrikesItsAttackerAndCopesWithoutOne) {
    for (const bool withAttacker : {true, false}) {
        KindBRig rig(MainIdle());
        RaiseGuard(rig);
        Ref<StubAttacker> attacker;
        if (withAttacker) {
            attacker = MakeAttacker(-3.0f);
            rig.character->ExtraData()->LastAttacker = attacker;
        }
        ASSERT_TRUE(rig.Step(68));
        ASSERT_EQ(rig.Current(), "KindBFinishingBlowState");
        // Without an attacker there is nothing to face, so the character keeps the yaw of 90 it
        // started with.
        EXPECT_NEAR(rig.root->transform()->rotation().eulerAngles().y, withAttacker ? 270.0f : 90.0f, 1e-3f);
        EXPECT_EQ(rig.relay->gameObject()->layer(), GameLayers::SpecialMove());
        rig.relay->NotifyHitCue(std::make_shared<HitDefinition>());
        rig.relay->RaiseSignalA();
        if (withAttacker) {
            EXPECT_LT(Velocity(rig).x, 0.0f) << "the lunge goes toward the attacker";
        }
        // The latch from RaiseGuard is released here, as the idle would otherwise go back into the
        // guard.
        rig.character->SetCommandLatch(false);
        rig.FinishAnimation();
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindBMainIdleState");
        EXPECT_EQ(rig.relay->gameObject()->layer(), 0);
        if (attacker) Object::DestroyImmediate(attacker->gameObject().get());
    }
}

TEST_F(KindBCombat, TheHoldReactionLoopWithNoHoldTimeEndsOnItsFirstLoopInfo) {
    KindBRig rig(MainIdle());
    // Set before the reaction starts. With no hold time required, the first loop information is
    // enough to end the loop state.
    rig.params->HoldReactionTime = 0.0f;
    rig.Machine().Update();
    rig.Step(17);
    ASSERT_TRUE(rig.Step(46));
    ASSERT_EQ(rig.Current(), "KindBHoldReactionStartState");
    rig.FinishAnimation();
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindBHoldReactionLoopState");
    // Half a second of animation is played by hand, and the two frames after it let the machine
    // react and change state.
    rig.animator->Update(0.5f);
    Player::Step(2);
    EXPECT_EQ(rig.Current(), "KindBHoldReactionEndState");
}

}  // namespace
}  // namespace kindbtest
