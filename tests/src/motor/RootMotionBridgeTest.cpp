/*
 * Checks how the bridge sets a body's constraints, takes move input and turns the character. The
 * bridge looks up the Rigidbody when it wakes and locks it, so the tests add the body first and
 * unlock it before expecting movement. During Player::Step the move input then drives the body,
 * unless it is kinematic, while turning depends on AllowRotation alone. The constraints on the
 * body and the bridge's lock flag are separate state, and several tests set one without the other
 * to tell them apart.
 */
#include "MotorFixture.h"
#include "src/motor/samples/SamplesFixture.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using orvane::RootMotionBridge;

TEST(RootMotionBridge, WakeLocksTheBodyAndALockHoldsOnceUntilUnlocked) {
    auto object = GameObject::Create("Body");
    auto body = object->AddComponent<Rigidbody>();
    auto probe = object->AddComponent<orvane::FootingProbe>();
    object->AddComponent<orvane::RigidMoverBody>();
    auto bridge = object->AddComponent<RootMotionBridge>();
    EXPECT_EQ(body->constraints(), RootMotionBridge::LockedConstraints);
    EXPECT_FALSE(bridge->IsHorizontalLocked());
    EXPECT_FALSE(bridge->CanCrouch());
    // A probe on its own starts with edge evaluation on; it is off once the motor and the bridge
    // have woken beside it.
    EXPECT_FALSE(probe->EvaluateEdges());

    bridge->UnlockHorizontalPosition();
    EXPECT_EQ(body->constraints(), RootMotionBridge::UnlockedConstraints);
    bridge->LockHorizontalPosition();
    EXPECT_EQ(body->constraints(), RootMotionBridge::LockedConstraints);
    // Sets the flag without touching the body. With the constraints then cleared by hand, a lock
    // that wrote anything would show up as something other than None.
    bridge->SetIsHorizontalLocked(true);
    body->set_constraints(RigidbodyConstraints::None);
    bridge->LockHorizontalPosition();
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::None) << "already locked";
    // Unlocking replaces whatever constraints the body has, here None, with the set that leaves
    // yaw free.
    bridge->UnlockHorizontalPositionAndYaw();
    EXPECT_EQ(body->constraints(), RootMotionBridge::YawFreeConstraints);
}

// A bridge that keeps the move input it is given (no legacy input reading).
class HeldBridge : public RootMotionBridge {
public:
    void ReadInput() override {}
};

// A character standing on a floor with a HeldBridge, its position unlocked, walking towards +x.
Ref<HeldBridge> Walker() {
    motortest::UseFixedSteps();
    motortest::MakeFloor();
    auto object = GameObject::Create("Walker");
    motortest::AddCharacterCapsule(*object);
    // The order matters: the motor stops its wake early without a Rigidbody, and the bridge locks
    // the body it finds in its own wake. Adding the body later would leave both without one.
    object->AddComponent<Rigidbody>();
    object->AddComponent<orvane::FootingProbe>();
    object->AddComponent<orvane::RigidMoverBody>();
    auto bridge = object->AddComponent<HeldBridge>();
    // The wake left the position locked, so without this call the move input could not carry the
    // body along x.
    bridge->UnlockHorizontalPositionAndYaw();
    bridge->SetMoveInput(Vector3(1, 0, 0));
    return bridge;
}

TEST(RootMotionBridge, AKinematicBodyGetsNoPhysicsStepFromTheDriver) {
    auto bridge = Walker();
    auto body = bridge->GetComponent<Rigidbody>();
    body->set_isKinematic(true);
    Player::Step(10);
    EXPECT_FLOAT_EQ(bridge->transform()->position().x, 0.0f);
    // The input stays (1, 0, 0) through both halves, so the kinematic switch is the one thing that
    // can explain the difference in travel.
    body->set_isKinematic(false);
    Player::Step(10);
    EXPECT_GT(bridge->transform()->position().x, 0.1f) << "the step drives the body again";
}

TEST(RootMotionBridge, AKinematicBodyStillTurnsWhileTurningIsAllowed) {
    auto bridge = Walker();
    bridge->GetComponent<Rigidbody>()->set_isKinematic(true);
    bridge->AllowRotation = true;
    Player::Step(30);
    EXPECT_FLOAT_EQ(bridge->transform()->position().x, 0.0f) << "no physics step";
    // Yaw 0 looks along +z and yaw 90 along +x, the direction of the input. The 30 steps give the
    // turn 0.6 s to come within a degree.
    EXPECT_NEAR(bridge->transform()->eulerAngles().y, 90.0f, 1.0f);
}

TEST(RootMotionBridge, WithoutABodyLocksOnlyChangeTheFlagAndTheFirstLockAfterWakeWritesAgain) {
    auto bare = GameObject::Create("Bare")->AddComponent<RootMotionBridge>();
    bare->LockHorizontalPosition();
    EXPECT_TRUE(bare->IsHorizontalLocked());
    bare->UnlockHorizontalPositionAndYaw();
    EXPECT_FALSE(bare->IsHorizontalLocked());
    EXPECT_FALSE(bare->Body());

    auto object = GameObject::Create("Body");
    auto body = object->AddComponent<Rigidbody>();
    auto bridge = object->AddComponent<RootMotionBridge>();
    // Clearing the constraints makes the next write visible. Had the wake set the flag as well,
    // the lock below would return early and None would remain.
    body->set_constraints(RigidbodyConstraints::None);
    bridge->LockHorizontalPosition();
    EXPECT_TRUE(bridge->IsHorizontalLocked()) << "wake locked the body but not the flag";
    EXPECT_EQ(body->constraints(), RootMotionBridge::LockedConstraints);
}

// The player's keys reach only the body the player drives (the registry's active body): an AI body's
// move input is what its states set, so its walk is not overwritten by the keyboard's axes.
TEST(RootMotionBridge, TheKeyboardMovesOnlyTheBodyThePlayerDrives) {
    samplestest::Devices devices;
    motortest::UseFixedSteps();
    motortest::MakeFloor();
    auto object = GameObject::Create("Walker");
    motortest::AddCharacterCapsule(*object);
    object->AddComponent<Rigidbody>();
    object->AddComponent<orvane::FootingProbe>();
    object->AddComponent<orvane::RigidMoverBody>();
    auto bridge = object->AddComponent<RootMotionBridge>();
    bridge->UnlockHorizontalPositionAndYaw();
    devices.Press(inputsys::Key::D);
    // The opposite of what the D key gives, so the sign of the input and of the travel tells which
    // source won.
    bridge->SetMoveInput(Vector3(-1, 0, 0));
    Player::Step(10);
    EXPECT_EQ(bridge->MoveInput(), Vector3(-1, 0, 0)) << "the state's input stands";
    EXPECT_LT(bridge->transform()->position().x, -0.1f);

    orvane::CharacterStatusRegistry::Instance()->ActiveBodyComponent = object->AddComponent<orvane::CharacterComponent>();
    Player::Step(1);
    EXPECT_EQ(bridge->MoveInput(), Vector3(1, 0, 0)) << "the driven body reads the keys";
    // The registry is a shared instance that outlives this test; left set, it would still name
    // this object's component in later tests.
    orvane::CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
}

TEST(RootMotionBridge, TurningFollowsTheInputOnlyWhileAllowed) {
    auto bridge = Walker();
    Player::Step(10);
    // The constraints already leave yaw free and the input points to +x, so it is AllowRotation
    // being off that holds the yaw at 0.
    EXPECT_NEAR(bridge->transform()->eulerAngles().y, 0.0f, 1e-3f);
    bridge->AllowRotation = true;
    Player::Step(30);
    EXPECT_NEAR(bridge->transform()->eulerAngles().y, 90.0f, 1.0f);
}

}  // namespace
