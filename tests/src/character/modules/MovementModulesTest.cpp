/*
 * Runs single state modules by hand on one character rig and checks what they change on the
 * character, the mover, the animator and the colliders. The fixture fixes the frame rate at 60, so
 * frame counts can stand for seconds. Entry and exit are called directly, while updates come
 * either from a direct call or from a ModuleDriver as Player::Step advances frames. The suppress
 * tests extend the same fixture and store a hit as the character's last attack before the entry,
 * because the entry decides from that record whether to push.
 */
#include "src/character/FsmFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "character/modules/AnimatorFloatModule.h"
#include "character/modules/ColliderShrinkModule.h"
#include "character/modules/Command13DirectionModule.h"
#include "character/modules/GroundFlagModule.h"
#include "character/modules/GroundLockModule.h"
#include "character/modules/GuardFlagModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/MoveStateFlagModule.h"
#include "character/modules/StateFlagAModule.h"
#include "character/modules/StateFlagBModule.h"
#include "character/modules/TimedSuppressModule.h"
#include "support/CharacterStubs.h"

#include "engine/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

namespace fsmtest {
namespace {

class MovementModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
    }
    // Degrees about the vertical axis: 90 faces +x and 270 faces -x. The rig starts at 90, which
    // the first test relies on.
    float Yaw() const { return rig.root->transform()->rotation().eulerAngles().y; }

    // A member, so it is built before SetUp runs; nothing set there can influence its
    // construction.
    Rig rig{"Hero"};
};

TEST_F(MovementModulesTest, MoveInputKeepsTheLastNonZeroInputAndTurnsOnEntryByTheMoversInput) {
    MoveInputModule module(rig.motor);
    // Input along z alone gives the entry no side to turn to, yet the entry still takes the input
    // off the mover.
    rig.motor->SetMoveInput(Vector3(0.0f, 0.0f, 0.5f));
    module.OnEnter();
    EXPECT_TRUE(rig.character->IsMoving());
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f) << "no x: no turn";
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());

    module.OnMoveInput(Vector2(0.7f, -0.2f));
    module.OnMoveInput(Vector2(0.0f, 0.0f));
    // Not exactly zero, so the module has to treat tiny input as none; a plain comparison with 0
    // would store it over (0.7, -0.2).
    module.OnMoveInput(Vector2(1e-6f, 0.0f));
    EXPECT_EQ(module.StoredInput(), Vector2(0.7f, -0.2f)) << "zero inputs are not stored";
    // The stored input reaches the mover at the update, with its second component going to z.
    module.OnUpdate();
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(0.7f, 0.0f, -0.2f));
    module.OnExit();
    EXPECT_FALSE(rig.character->IsMoving());

    // The turn must come from the mover: the input still stored, (0.7, -0.2), would turn the body
    // to 90 instead of 270.
    rig.motor->SetMoveInput(Vector3(-1.0f, 0.0f, 0.0f));
    module.OnEnter();
    EXPECT_EQ(module.StoredInput(), Vector2::zero()) << "entry forgets the input";
    EXPECT_NEAR(Yaw(), 270.0f, 1e-3f) << "the mover was still moving towards -x";
    // Without the lock this +x input would turn the body back to 90, so a yaw that stays at 270
    // shows the lock at work.
    rig.motor->SetMoveInput(Vector3(1.0f, 0.0f, 0.0f));
    rig.character->SetIsTurnLocked(true);
    module.OnEnter();
    EXPECT_NEAR(Yaw(), 270.0f, 1e-3f) << "turn locked";
}

TEST_F(MovementModulesTest, FlagModulesHoldTheirFlagWhileTheStateRuns) {
    CharacterBase& c = *rig.character;
    MoveStateFlagModule moving(rig.character);
    StateFlagAModule a(rig.character);
    StateFlagBModule b(rig.character);
    GuardFlagModule guard(rig.character);
    // Pairs a module with a reader for the flag it holds. The module is kept by reference, so the
    // modules above must outlive the cases.
    struct Case {
        IStateModule& module;
        std::function<bool()> flag;
    };
    for (const Case& k : {Case{moving, [&] { return c.IsMoving(); }}, Case{a, [&] { return c.ModuleFlagA(); }},
                          Case{b, [&] { return c.ModuleFlagB(); }}, Case{guard, [&] { return c.GuardFlag(); }}}) {
        k.module.OnEnter();
        EXPECT_TRUE(k.flag());
        k.module.OnExit();
        EXPECT_FALSE(k.flag());
    }
}

TEST_F(MovementModulesTest, AnimatorFloatAndGravityComeBackOnExit) {
    Animator& animator = *rig.parameters->Animation->TargetAnimator;
    // A value that differs from the module's 0.25, so finding 0.8 after the exit proves that the
    // entry saved what it found.
    animator.SetFloat(AnimatorFloatModule::Parameter, 0.8f);
    AnimatorFloatModule speed(rig.parameters->Animation, 0.25f);
    speed.OnEnter();
    EXPECT_FLOAT_EQ(animator.GetFloat(AnimatorFloatModule::Parameter), 0.25f);
    speed.OnExit();
    EXPECT_FLOAT_EQ(animator.GetFloat(AnimatorFloatModule::Parameter), 0.8f);

    RigidMoverBody& motor = *rig.motor->Motor();
    // Set before the entry, since the exit has to return this value and not a fixed gravity of its
    // own.
    motor.SetGravity(Vector3(0, -30, 0));
    GroundFlagModule press(rig.motor);
    press.OnEnter();
    EXPECT_EQ(motor.Gravity(), GroundFlagModule::PressingGravity);
    press.OnExit();
    EXPECT_EQ(motor.Gravity(), Vector3(0, -30, 0));
}

TEST_F(MovementModulesTest, ColliderShrinkDividesBothCollidersAndRestoresThem) {
    auto holder = GameObject::Create("Capsule");
    auto capsule = holder->AddComponent<CapsuleCollider>();
    capsule->set_radius(0.6f);
    capsule->set_height(2.0f);
    capsule->set_center(Vector3(0.2f, 1.0f, 0.4f));
    BoxCollider& box = *rig.parameters->BoxCollider;
    box.set_size(Vector3(2.0f, 4.0f, 1.0f));
    // The last argument is a divisor: with 2 a height of 2 becomes 1 and a centre height of 1
    // becomes 0.5. Dividing both keeps the capsule's lower end where it was, 1 - 2/2 = 0 before
    // and 0.5 - 1/2 = 0 after, so the shrunken body neither floats nor sinks.
    ColliderShrinkModule module(rig.character, holder->transform(), 2.0f);
    module.OnEnter();
    EXPECT_EQ(box.size(), Vector3(1.0f, 2.0f, 0.5f));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->height(), 1.0f);
    EXPECT_EQ(capsule->center(), Vector3(0.2f, 0.5f, 0.4f)) << "only the centre's height";
    module.OnExit();
    EXPECT_EQ(box.size(), Vector3(2.0f, 4.0f, 1.0f));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.6f);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_EQ(capsule->center(), Vector3(0.2f, 1.0f, 0.4f));
}

TEST_F(MovementModulesTest, GroundLockEnteredInTheAirDoesNotLockButItsExitUnlocks) {
    RootMotionBridge& bridge = *rig.motor;
    Rigidbody& body = *bridge.Body();
    // Starts from a known unlocked state, so that a lock taken by the entry would show.
    bridge.UnlockHorizontalPosition();
    ASSERT_FALSE(bridge.IsGrounded());
    GroundLockModule module(rig.motor);
    module.OnEnter();
    EXPECT_FALSE(bridge.IsHorizontalLocked());
    EXPECT_EQ(body.constraints(), RootMotionBridge::UnlockedConstraints);
    // Removes the constraints the body already has; otherwise the check after the exit would pass
    // even if the exit wrote nothing.
    body.set_constraints(RigidbodyConstraints::None);
    module.OnExit();
    EXPECT_EQ(body.constraints(), RootMotionBridge::UnlockedConstraints);
}

// A character whose command entry runs the module again, as a state holding it would.
class EchoCharacter : public testsupport::CharacterStubs<CharacterBase> {
public:
    // Not owned. Null means that commands are recorded without being passed on.
    IStateModule* module = nullptr;
    std::vector<int32_t> commands;
    void ReceiveCommand(int32_t command) override {
        commands.push_back(command);
        // Recorded first and passed on second, so a module that answered its own command would
        // show up as extra entries in the list.
        if (module) module->OnCommand(command);
    }
    void ReceiveMoveInput(const Vector2&) override {}
    int32_t CurrentStateId() const override { return -1; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

TEST_F(MovementModulesTest, CommandThirteenTurnsIntoADodgeByTheInputAndTheFacing) {
    auto echo = rig.root->AddComponent<EchoCharacter>();
    // An empty input means that OnMoveInput is not called at all, which differs from passing a
    // zero vector.
    struct Case {
        float yaw;
        std::optional<Vector2> input;
        int32_t sent;
    };
    // The results follow the side of the input's x against the facing: at yaw 90, x = 0.5 agrees
    // and keeps 13, while x = -0.5 opposes and gives 14. Yaw 0 faces neither side, so x = 0
    // matches it and x = 0.1 does not. The y of the input plays no part in the choice.
    for (const Case& c : {Case{90, Vector2(-0.5f, 0.0f), 14}, Case{90, Vector2(0.5f, 0.0f), 13},
                          Case{90, std::nullopt, 14}, Case{270, Vector2(0.5f, 0.2f), 14},
                          Case{270, Vector2(-0.5f, 0.2f), 13}, Case{0, Vector2(0.0f, 1.0f), 13},
                          Case{0, Vector2(0.1f, 1.0f), 14}}) {
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        // A new module for each case, so that no input stored by an earlier case can decide a
        // later one.
        Command13DirectionModule module(echo, rig.motor, false);
        echo->module = &module;
        echo->commands.clear();
        // A marker no case sends: if it is still there after the command, the module left the
        // mover alone, as expected without input.
        rig.motor->SetMoveInput(Vector3(9, 9, 9));
        if (c.input) module.OnMoveInput(*c.input);
        module.OnCommand(13);
        EXPECT_EQ(echo->commands, std::vector<int32_t>{c.sent}) << c.yaw << " sent once, no recursion";
        EXPECT_EQ(rig.motor->MoveInput(), c.input ? Vector3(c.input->x, c.input->y, 0.0f) : Vector3(9, 9, 9));
    }
    // Built with true the module sends nothing even for command 13; built with false it still
    // ignores other numbers, here 12.
    Command13DirectionModule disabled(echo, rig.motor, true);
    echo->commands.clear();
    disabled.OnCommand(13);
    Command13DirectionModule other(echo, rig.motor, false);
    other.OnCommand(12);
    EXPECT_TRUE(echo->commands.empty());
    // The modules of the loop are gone, so the character must not keep a pointer to one.
    echo->module = nullptr;
}

class TimedSuppressTest : public MovementModulesTest {
protected:
    // The body free to move along x.
    void SetUp() override {
        // The base set-up goes first because it resets the game state; the body is unlocked
        // afterwards, or a push along x could not show in its velocity.
        MovementModulesTest::SetUp();
        rig.motor->UnlockHorizontalPosition();
    }
    // The attack the character received last: the rate, from an attacker at x.
    void Hit(float rate, float attackerX) {
        auto other = GameObject::Create("Attacker")->AddComponent<EchoCharacter>();
        other->transform()->set_position(Vector3(attackerX, 0.0f, 0.0f));
        // Replaces the whole record, so a second call leaves nothing of the earlier attack behind.
        rig.character->LastAttack = std::make_shared<AttackSpec>(std::make_shared<HitDefinition>(), 0, 10, rate, other, nullptr);
    }
    Vector3 Velocity() const { return rig.motor->Body()->velocity(); }
};

TEST_F(TimedSuppressTest, APushAwayFromTheAttackerTurnsRootMotionOffForAFifthOfASecond) {
    Hit(2.0f, 3.0f);
    rig.motor->SetUseRootMotion(true);
    // The factor 1.5 times the rate 2 gives a speed of 3. The attacker stands at x = 3, on the +x
    // side, so the push is -3.
    TimedSuppressModule module(rig.character, rig.motor, 1.5f);
    module.OnEnter();
    EXPECT_FALSE(rig.motor->UseRootMotion());
    EXPECT_NEAR(Velocity().x, -3.0f, 1e-4f) << "away from the attacker, factor x rate";
    EXPECT_FLOAT_EQ(rig.motor->Motor()->GetComponent<FootingProbe>()->ProbeDistance(), 0.01f) << "kept off the ground";
    auto driver = rig.root->AddComponent<ModuleDriver>();
    driver->module = &module;
    // 12 frames at 60 per second are exactly 0.2 s, which still counts as within the time; two
    // more frames put the elapsed time clearly past it.
    Player::Step(12);
    EXPECT_FALSE(rig.motor->UseRootMotion()) << "within 0.2 s";
    Player::Step(2);
    EXPECT_TRUE(rig.motor->UseRootMotion());
    // The driver outlives the module, a local of this test, so the pointer is cleared before the
    // module goes.
    driver->module = nullptr;
}

TEST_F(TimedSuppressTest, WithoutRateNothingIsPushedYetTheSavedFlagReturnsAfterAFifthOfASecond) {
    Hit(0.0f, 3.0f);
    rig.motor->SetUseRootMotion(true);
    TimedSuppressModule module(rig.character, rig.motor, 1.5f);
    module.OnEnter();
    EXPECT_TRUE(rig.motor->UseRootMotion());
    EXPECT_EQ(Velocity(), Vector3::zero());
    // Changed after the entry on purpose: only the value saved on entry can turn the flag on
    // again.
    rig.motor->SetUseRootMotion(false);
    auto driver = rig.root->AddComponent<ModuleDriver>();
    driver->module = &module;
    // 14 frames are about 0.233 s, past the 0.2 s after which the flag is written.
    Player::Step(14);
    EXPECT_TRUE(rig.motor->UseRootMotion()) << "the update writes the flag found on entry";
    driver->module = nullptr;
}

TEST_F(TimedSuppressTest, ThePushFollowsTheAttackRecordNotTheResolutionsRecord) {
    auto resolver = GameObject::Create("Resolved")->AddComponent<EchoCharacter>();
    // Stands on the side opposite to the attacker at x = 3, so a push taken from this record would
    // go towards +x.
    resolver->transform()->set_position(Vector3(-3.0f, 0.0f, 0.0f));
    rig.character->ExtraData()->RecordHit(10, 0, 4.0f, 0.0f, 0, 0, resolver, Vector3::zero());
    Hit(2.0f, 3.0f);
    TimedSuppressModule module(rig.character, rig.motor, 1.5f);
    module.OnEnter();
    EXPECT_NEAR(Velocity().x, -3.0f, 1e-4f) << "the attack's rate and attacker";

    Hit(0.0f, 3.0f);
    // The first entry left its push and switched root motion off; both are reset so that the
    // second entry is judged alone.
    rig.motor->Body()->set_velocity(Vector3::zero());
    rig.motor->SetUseRootMotion(true);
    module.OnEnter();
    EXPECT_TRUE(rig.motor->UseRootMotion()) << "the attack has no rate, whatever the resolution recorded";
    EXPECT_EQ(Velocity(), Vector3::zero());

    rig.character->LastAttack = nullptr;
    rig.motor->SetUseRootMotion(true);
    EXPECT_NO_THROW(module.OnEnter());
    EXPECT_TRUE(rig.motor->UseRootMotion()) << "no attack received: nothing pushes";
}

TEST_F(TimedSuppressTest, AnAttackerAtTheSameXGivesAZeroPush) {
    // The attacker shares the character's x, so there is no direction to push in. The rate of 2
    // still starts the suppression: root motion goes off and the probe is shortened although the
    // velocity stays zero.
    Hit(2.0f, 0.0f);
    rig.motor->Body()->set_velocity(Vector3(0.0f, 0.0f, 0.0f));
    TimedSuppressModule module(rig.character, rig.motor, 1.5f);
    module.OnEnter();
    EXPECT_EQ(Velocity(), Vector3::zero());
    EXPECT_FALSE(rig.motor->UseRootMotion());
    EXPECT_FLOAT_EQ(rig.motor->Motor()->GetComponent<FootingProbe>()->ProbeDistance(), 0.01f);
}

TEST_F(TimedSuppressTest, AStateLeftWithinTheFifthGivesRootMotionBackAndSnapsToTheGround) {
    Hit(2.0f, 3.0f);
    rig.motor->SetUseRootMotion(true);
    // Turned off beforehand so that the check after the exit can see the exit turn it on.
    rig.motor->Motor()->DisableGroundSnapping();
    TimedSuppressModule module(rig.character, rig.motor, 1.0f);
    module.OnEnter();
    // A single update is far short of 0.2 s, so the flag can only come back through the exit.
    module.OnUpdate();
    module.OnExit();
    EXPECT_TRUE(rig.motor->UseRootMotion());
    EXPECT_TRUE(rig.motor->Motor()->GroundSnapping());

    // The same module again: the push of its earlier stay must not make this exit restore the
    // flag.
    Hit(0.0f, 3.0f);
    module.OnEnter();
    rig.motor->SetUseRootMotion(false);  // the state's own choice
    module.OnExit();
    EXPECT_FALSE(rig.motor->UseRootMotion()) << "no push: nothing of the flag to give back";
}

}  // namespace
}  // namespace fsmtest
