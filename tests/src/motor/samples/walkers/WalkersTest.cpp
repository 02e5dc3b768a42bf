/*
 * Steps simulated frames over small built scenes and checks the walkers' speeds, jumps, footsteps,
 * look and head bob, and the field-of-view kick. Input reaches the walkers by two shared routes:
 * the virtual input hub for axes and the jump button, the virtual keyboard for the run key. A test
 * fixes the step length first, then builds floor and walker, and only then steps, since updates
 * and physics run inside Player::Step. Recorded audio calls and captured log entries are static,
 * so a test that reads them clears them just before the part it measures.
 */
#include <gtest/gtest.h>

#include "src/motor/samples/SamplesFixture.h"

#include "motor/samples/walkers/BodyHeadBob.h"
#include "motor/samples/walkers/MouseLookRig.h"
#include "motor/samples/walkers/PhysicsWalkerController.h"
#include "motor/samples/walkers/WalkerController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/Camera.h"

#include <cmath>
#include <string>
#include <vector>

using namespace samplestest;

namespace {

// The hub keeps the axes, so one call steers every later step until the next call; SetMove(0, 0)
// is how a test lets go.
void SetMove(float h, float v) {
    VirtualInputHub::SetAxis(MoverCore::kHorizontalAxis, h);
    VirtualInputHub::SetAxis(MoverCore::kVerticalAxis, v);
}

// Drops the vertical part so that gravity and the stick-to-ground force do not enter a comparison
// of walking speeds.
Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A capsule rigid body of 10 kg without friction (radius 0.5, height 2, its centre at the given
// point) with a camera child and the rigid-body walker.
struct BodyWalker {
    Ref<GameObject> go;
    Ref<Rigidbody> body;
    Ref<CapsuleCollider> capsule;
    Ref<Camera> camera;
    Ref<PhysicsWalkerController> walker;

    explicit BodyWalker(const Vector3& centre) {
        go = GameObject::Create("BodyWalker");
        go->transform()->set_position(centre);
        body = go->AddComponent<Rigidbody>();
        body->set_mass(10);
        // Contacts cannot tip the capsule over; the look rig still turns it about y.
        body->set_freezeRotation(true);
        capsule = go->AddComponent<CapsuleCollider>();
        auto slippery = Object::New<PhysicMaterial>("Slippery");
        slippery->set_dynamicFriction(0);
        slippery->set_staticFriction(0);
        // Minimum takes the smaller friction of the two surfaces, so the capsule's 0 wins over a
        // floor material that would average.
        slippery->set_frictionCombine(PhysicMaterialCombine::Minimum);
        capsule->set_sharedMaterial(slippery);
        auto eyes = GameObject::Create("Eyes");
        eyes->transform()->SetParent(go->transform(), false);
        eyes->transform()->set_localPosition(Vector3(0, 0.6f, 0));
        camera = eyes->AddComponent<Camera>();
        walker = go->AddComponent<PhysicsWalkerController>();
        walker->Camera = camera;
    }
    Vector3 Velocity() const { return body->velocity(); }
};

// A character-controller walker standing with its centre at the given point, the main camera under
// it and three footstep clips.
struct ControllerWalker {
    Ref<GameObject> go;
    Ref<CharacterController> controller;
    Ref<AudioSource> audio;
    Ref<Camera> camera;
    Ref<WalkerController> walker;

    explicit ControllerWalker(const Vector3& centre) {
        go = GameObject::Create("Walker");
        go->transform()->set_position(centre);
        controller = go->AddComponent<CharacterController>();
        audio = go->AddComponent<AudioSource>();
        auto eyes = GameObject::Create("Eyes");
        // Nothing hands this camera to the walker: its start finds it by the tag, and without a
        // main camera the start fails.
        eyes->set_tag("MainCamera");
        eyes->transform()->SetParent(go->transform(), false);
        eyes->transform()->set_localPosition(Vector3(0, 0.8f, 0));
        camera = eyes->AddComponent<Camera>();
        walker = go->AddComponent<WalkerController>();
        // 4410 samples at 44100 Hz make clips of 0.1 s. Their names differ because PlayedClips
        // reports names only.
        for (const char* name : {"Step0", "Step1", "Step2"})
            walker->FootstepSounds.push_back(AudioClip::Create(name, 4410, 1, 44100));
        walker->JumpSound = AudioClip::Create("Jump", 4410, 1, 44100);
        walker->LandingSound = AudioClip::Create("Land", 4410, 1, 44100);
    }
};

// Returns the clip names of one kind of call in the order played. The landing sound is recorded as
// "Play" and footsteps as "PlayOneShot", so the operation tells them apart. The record is not per
// source: calls of every AudioSource since the last ClearRecorded are searched.
std::vector<std::string> PlayedClips(const std::string& operation) {
    std::vector<std::string> out;
    for (const AudioSourceCall& call : AudioSource::Recorded())
        if (call.operation == operation) out.push_back(call.clipName);
    return out;
}

// What the walkers walk on: fixed physics steps, the virtual devices with touch input, and a floor
// at height 0 unless the test lays its own.
struct WalkerGround {
    // Members are built in declaration order, so wrapping the call in a member makes it run ahead
    // of the devices; the constructor body, with touch input and the floor, runs after both.
    struct FixedSteps {
        FixedSteps() { UseFixedSteps(); }
    } fixedSteps;  // before the devices, as each test had it
    Devices devices;
    explicit WalkerGround(bool floor = true) {
        UseTouch();
        if (floor) MakeFloor();
    }
};

// Runs the coroutines of the plain settings objects.
class Host : public MonoBehaviour {};

}  // namespace

// Sideways and backward input give 4 and forward input 8. With (1, 1) the sideways and forward
// rules both apply, and the result is 8 because the forward rule comes last. The run key doubles 8
// to 16.
TEST(WalkerMoveTuning, TheLastDirectionRuleWinsAndZeroInputKeepsTheSpeed) {
    UseFixedSteps();
    Devices devices;
    WalkerMoveTuning tuning;
    struct Case {
        Vector2 input;
        bool run;
        float speed;
        bool running;
    };
    // The cases share one tuning and depend on their order: zero input shows 16 and Running only
    // because the case before left them, even though the key is up by then. The last case shows
    // that the next real input refreshes both.
    for (const Case c : {Case{{1, 1}, false, 8, false}, Case{{-1, -1}, false, 4, false}, Case{{1, 0}, false, 4, false},
                         Case{{0, 1}, true, 16, true}, Case{{0, 0}, false, 16, true},  // released: kept
                         Case{{0, -0.5f}, false, 4, false}}) {
        if (c.run) devices.Press(Key::LeftShift);
        else devices.Release(Key::LeftShift);
        // The key change reaches the input state in a step, so it has to come before
        // UpdateTargetSpeed reads the key.
        Player::Step();
        tuning.UpdateTargetSpeed(c.input);
        EXPECT_FLOAT_EQ(tuning.CurrentTargetSpeed, c.speed) << c.input.ToString();
        EXPECT_EQ(tuning.Running, c.running) << c.input.ToString();
    }
}

TEST(PhysicsWalkerController, WalksAtTheSpeedOfItsDirectionKeepsItWhenReleasedAndSleepsWhenStill) {
    WalkerGround ground;
    BodyWalker w(Vector3(0, 1, 0));
    // With its centre at 1 and a height of 2 the capsule starts touching the floor; a few steps
    // let the ground check find it.
    Player::Step(5);
    ASSERT_TRUE(w.walker->Grounded());
    EXPECT_EQ(w.walker->GroundNormal(), Vector3::up());
    struct Case {
        Vector2 input;
        float speed;
    };
    for (const Case c : {Case{{1, 1}, 8.0f}, Case{{-1, -1}, 4.0f}}) {
        SetMove(c.input.x, c.input.y);
        // Long enough to reach the speed from rest and, in the second case, to turn from 8 forward
        // to 4 backward.
        Player::Step(100);
        const Vector3 v = Flat(w.Velocity());
        // Impulses of a tenth of the speed while below it, against the ground drag.
        EXPECT_NEAR(v.magnitude(), c.speed, 0.1f * c.speed + 0.05f) << c.input.ToString();
        // The camera is not turned, so its frame is the world's and the input can be compared
        // directly as x and z.
        EXPECT_NEAR(Vector3::Angle(v, Vector3(c.input.x, 0, c.input.y)), 0.0f, 1.0f) << "along the camera's frame";
        EXPECT_FALSE(w.body->IsSleeping());
    }
    // On release the ground drag slows the body until it sleeps. The target of 4 checked below is
    // what the backward case left behind, not a speed it still moves at.
    SetMove(0, 0);
    Player::Step(60);
    EXPECT_FLOAT_EQ(w.walker->MoveTuning.CurrentTargetSpeed, 4.0f) << "released input keeps the last speed";
    EXPECT_TRUE(w.body->IsSleeping());
    EXPECT_EQ(w.Velocity(), Vector3::zero());
}

TEST(PhysicsWalkerController, JumpsFromTheGroundAndDropsAJumpPressedInTheAir) {
    WalkerGround ground;
    BodyWalker w(Vector3(0, 1, 0));
    Player::Step(5);
    VirtualInputHub::SetButtonDown(MoverCore::kJumpButton);
    Player::Step();  // the frame reading the press: requested in its update
    EXPECT_TRUE(w.walker->JumpRequested());
    Player::Step();  // its physics step jumps
    EXPECT_FALSE(w.walker->JumpRequested());
    EXPECT_TRUE(w.walker->Jumping());
    // That is 3 - 0.2 = 2.8 m/s for a step of 0.02 s.
    EXPECT_NEAR(w.Velocity().y, 3.0f - 9.81f * kStep, 0.05f) << "30 of impulse on 10 kg, then a step of gravity";
    // Rising at 3 m/s, the body is down again after about 0.6 s, some 30 steps, so 200 is only a
    // limit for a jump that never ends.
    ASSERT_TRUE(Player::RunUntil([&] { return !w.walker->Jumping(); }, 200));
    EXPECT_TRUE(w.walker->Grounded()) << "landing ends the jump";

    // In the air: the request lasts until the next physics step, which drops it.
    BodyWalker high(Vector3(5, 6, 0));
    // The button is still held from the first jump; it has to be seen released for a step before
    // it can count as a new press.
    VirtualInputHub::SetButtonUp(MoverCore::kJumpButton);
    Player::Step();
    VirtualInputHub::SetButtonDown(MoverCore::kJumpButton);
    Player::Step();
    EXPECT_TRUE(high.walker->JumpRequested());
    const float pressedAt = high.go->transform()->position().y;
    Player::Step();
    EXPECT_FALSE(high.walker->JumpRequested());
    EXPECT_FALSE(high.walker->Jumping());
    EXPECT_LT(high.Velocity().y, 0.0f) << "still falling: no impulse";
    // Tracked from after the press until landing, because a late impulse could lift the body
    // between two single checks.
    float highest = high.go->transform()->position().y;
    ASSERT_TRUE(Player::RunUntil([&] {
        highest = std::max(highest, high.go->transform()->position().y);
        return high.walker->Grounded();
    }, 200));
    EXPECT_LT(highest, pressedAt) << "it never rose after the press";
    // A request kept until landing would start a jump now, and 20 steps into a flight of about 30
    // Jumping would still be true.
    Player::Step(20);
    EXPECT_FALSE(high.walker->Jumping());
    EXPECT_LT(high.Velocity().y, 0.5f);
}

// Walking off a step: the first airborne physics step lays the velocity on ground found within the
// stick distance below, so the body does not keep its downward speed.
TEST(PhysicsWalkerController, StepsOffOntoGroundWithinTheStickDistanceWithoutTheirDownwardSpeed) {
    WalkerGround ground(false);  // each case lays its own
    struct Case {
        float stickDistance;
        float fallSpeedAfter;  // 1 m/s downward at the step off, then one step of gravity
    };
    for (const Case c : {Case{0.5f, 9.81f * kStep}, Case{0.1f, 1.0f + 9.81f * kStep}}) {
        const float x = c.stickDistance * 100;  // apart from the other case
        MakeFloor(0, Vector3(x, 0, 0));
        // The box reaches from 0 to 0.3, so a capsule centred at 1.3 stands on it. Once it is gone
        // the floor lies 0.3 below the feet: within a stick distance of 0.5, beyond one of 0.1.
        auto step = MakeBox("Step", Vector3(x, 0.15f, 0), Vector3(2, 0.3f, 2));
        BodyWalker w(Vector3(x, 1.3f, 0));
        w.walker->GroundTuning.StickToGroundDistance = c.stickDistance;
        Player::Step(5);
        ASSERT_TRUE(w.walker->Grounded());
        step->set_enabled(false);  // the step is gone under it, as if walked off
        // On a flat floor, laying the velocity on the ground removes the downward 1 and keeps the
        // forward 3. One step of gravity then leaves about 0.2 downward, against 1.2 where the
        // floor is out of reach.
        w.body->set_velocity(Vector3(0, -1, 3));
        Player::Step();
        EXPECT_FALSE(w.walker->Grounded());
        EXPECT_TRUE(w.walker->PreviouslyGrounded());
        EXPECT_NEAR(w.Velocity().y, -c.fallSpeedAfter, 0.02f) << c.stickDistance;
        EXPECT_NEAR(w.Velocity().z, 3.0f, 0.02f);
    }
}

TEST(PhysicsWalkerController, LooksByTheVirtualAxesExceptWhileTheGameIsPaused) {
    WalkerGround ground;
    BodyWalker w(Vector3(0, 1, 0));
    Player::Step(3);
    // The axis stays at 10, which is 20 degrees a frame. Three paused frames must add nothing, so
    // the two frames after them end at 40 degrees; counting the paused ones would give 100.
    VirtualInputHub::SetAxis(MouseLookRig::kYawAxis, 10);  // × 2 degrees a frame
    Time::set_timeScale(0);
    Player::Step(3);
    EXPECT_EQ(w.go->transform()->rotation(), Quaternion::identity());
    Time::set_timeScale(1);
    Player::Step(2);
    EXPECT_NEAR(w.go->transform()->eulerAngles().y, 40.0f, 1e-3f);
    // The pitch clamp reads a half-turned rotation (w = 0) without dividing by w.
    const Quaternion clamped = w.walker->LookRig.ClampPitch(Quaternion(1, 0, 0, 0));
    EXPECT_EQ(clamped, Quaternion::Euler(90, 0, 0));
    EXPECT_TRUE(std::isfinite(clamped.w));
}

TEST(BodyHeadBob, TheCameraBobsWhileTheWalkerMovesOnTheGround) {
    WalkerGround ground;
    BodyWalker w(Vector3(0, 1, 0));
    auto bob = w.go->AddComponent<BodyHeadBob>();
    bob->Camera = w.camera;
    bob->Walker = w.walker;
    Player::Step(3);
    EXPECT_EQ(bob->CameraOrigin(), Vector3(0, 0.6f, 0));
    EXPECT_LT(w.camera->transform()->localPosition().y, 0.6f) << "the landing dip of the first grounded frame";
    // Gives the landing dip time to run out, so that the bob measured next starts from the origin.
    Player::Step(30);
    EXPECT_EQ(w.camera->transform()->localPosition(), Vector3(0, 0.6f, 0)) << "standing: at the origin";
    SetMove(0, 1);
    // The start values lie on the wrong sides of the camera's height of about 0.6, so the first
    // frame replaces both.
    float lowest = 1.0f, highest = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        Player::Step();
        const Vector3 local = w.camera->transform()->localPosition();
        ASSERT_TRUE(Finite(local));
        lowest = std::min(lowest, local.y);
        highest = std::max(highest, local.y);
        EXPECT_EQ(local.z, 0.0f);
    }
    EXPECT_GT(highest - lowest, 0.3f) << "the vertical range of the bob curve";
}

TEST(WalkerController, RunningSwitchesTheSpeedAndKicksTheFieldOfViewUpAndBack) {
    WalkerGround ground;
    ControllerWalker w(Vector3(0, 1, 0));
    SetMove(0, 1);
    Player::Step(10);
    EXPECT_TRUE(w.walker->Walking);
    EXPECT_NEAR(Flat(w.walker->MoveDirection()).magnitude(), w.walker->WalkSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(w.camera->fieldOfView(), 60.0f);
    ground.devices.Press(Key::LeftShift);
    // Ten steps fall in the middle of the kick: the view has left 60 but not yet reached the full
    // 63. The same holds on the way back after the key is released.
    Player::Step(10);
    EXPECT_FALSE(w.walker->Walking);
    EXPECT_NEAR(Flat(w.walker->MoveDirection()).magnitude(), w.walker->RunSpeed, 1e-4f);
    EXPECT_GT(w.camera->fieldOfView(), 60.5f);
    EXPECT_LT(w.camera->fieldOfView(), 63.0f);
    Player::Step(50);
    EXPECT_NEAR(w.camera->fieldOfView(), 63.0f, 0.1f) << "the full increase after its time";
    ground.devices.Release(Key::LeftShift);
    Player::Step(10);
    EXPECT_TRUE(w.walker->Walking);
    EXPECT_LT(w.camera->fieldOfView(), 62.8f);
    Player::Step(50);
    // Compared without a wide tolerance, since the kick down ends on the base value itself and
    // leaves no remainder to build up over repeated runs.
    EXPECT_FLOAT_EQ(w.camera->fieldOfView(), 60.0f);
}

TEST(WalkerController, DiagonalInputIsNormalisedAndLandingPutsTheNextStepHalfAStepAhead) {
    WalkerGround ground;
    ControllerWalker w(Vector3(0, 2, 0));  // half a metre above the floor
    AudioSource::ClearRecorded();
    ASSERT_TRUE(Player::RunUntil([&] { return w.controller->isGrounded(); }, 100));
    Player::Step();  // the update that sees the landing
    // The first footstep after a landing is thus due half a unit of the step cycle later, not at
    // once.
    EXPECT_FLOAT_EQ(w.walker->NextStep(), w.walker->StepCycle() + 0.5f);
    EXPECT_EQ(PlayedClips("Play"), std::vector<std::string>{"Land"});
    // The constant downward push holds the controller against the floor, so it keeps reporting
    // ground while walking.
    EXPECT_EQ(w.walker->MoveDirection().y, -w.walker->StickToGroundForce);

    SetMove(1, 1);
    Player::Step();
    // (1, 1) has length 1.414 and is scaled to length 1; otherwise walking diagonally would be
    // about 41 percent faster.
    EXPECT_NEAR(w.walker->Input().x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(w.walker->Input().y, 0.70710677f, 1e-6f);
    EXPECT_NEAR(Flat(w.walker->MoveDirection()).magnitude(), w.walker->WalkSpeed, 1e-4f);
    Player::Step(200);
    // Footsteps came, never the same clip twice in a row.
    const std::vector<std::string> steps = PlayedClips("PlayOneShot");
    // Three steps give at least two neighbouring pairs to compare; with fewer the loop could pass
    // without checking anything.
    ASSERT_GE(steps.size(), 3u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]);
}

// The footstep draw needs two clips at least: with one the clip plays every step, with none nothing.
TEST(WalkerController, AFootstepWithFewerThanTwoClipsPlaysWhatThereIs) {
    WalkerGround ground;
    ControllerWalker w(Vector3(0, 1, 0));
    Player::Step(3);
    ASSERT_TRUE(w.controller->isGrounded());
    for (size_t clips : {1u, 0u}) {
        // Shrinking keeps the front of the list, so first only Step0 remains and then nothing. Two
        // calls must therefore record Step0 twice, then an empty list.
        w.walker->FootstepSounds.resize(clips);
        AudioSource::ClearRecorded();
        w.walker->PlayFootstep();
        w.walker->PlayFootstep();
        EXPECT_EQ(PlayedClips("PlayOneShot"), std::vector<std::string>(2 * clips, "Step0")) << clips;
    }
}

TEST(WalkerController, WithoutAMainCameraTheStartFailsWithTheKicksText) {
    UseFixedSteps();
    MakeFloor();
    auto go = GameObject::Create("Walker");
    go->AddComponent<CharacterController>();
    auto walker = go->AddComponent<WalkerController>();
    // Cleared after the setup, so the exception found below was logged by the step that runs the
    // walker's start.
    Debug::ClearCaptured();
    Player::Step();
    EXPECT_TRUE(Debug::Contains(LogType::Exception, FovKick::kNoCameraText));
    EXPECT_FALSE(walker->ViewCamera());
}

// A zero increase, zero times and a zero bob interval give no NaN field of view or position.
TEST(FovKick, ZeroIncreaseTimesAndIntervalKeepFiniteValues) {
    UseFixedSteps();
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    FovKick kick;
    EXPECT_THROW(kick.Setup({}), std::invalid_argument);
    kick.IncreaseCurve.reset();
    EXPECT_THROW(kick.Setup(camera), std::logic_error);
    kick.IncreaseCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Setup takes the camera's present 60 as the base that both kicks work from, so it has to run
    // before the view is moved to 61.
    kick.Setup(camera);
    struct Case {
        float increase, up, down;
        float afterUp;  // right after the kick up started
    };
    // With no increase the kick has no range to measure 61 against and settles on 60. With zero
    // times it jumps to the full 60 + 3 = 63.
    for (const Case c : {Case{0, 1, 1, 60}, Case{3, 0, 0, 63}}) {
        kick.FieldOfViewIncrease = c.increase;
        kick.TimeToIncrease = c.up;
        kick.TimeToDecrease = c.down;
        camera->set_fieldOfView(61);  // off the base
        auto up = host->StartCoroutine(kick.KickUp());
        Player::Step(60);
        EXPECT_TRUE(up->finished()) << c.increase;
        EXPECT_FLOAT_EQ(camera->fieldOfView(), c.afterUp) << c.increase;
        auto down = host->StartCoroutine(kick.KickDown());
        // Two steps suffice for both cases: the first has a time of 1 but no increase to undo, the
        // second takes no time.
        Player::Step(2);
        EXPECT_TRUE(down->finished()) << c.increase;
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    }
    CurveBob bob;
    // A zero interval must not divide the distance walked: the cycle stays at 0 through three
    // calls at speed 5.
    bob.Setup(*camera, 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Finite(bob.DoHeadBob(5.0f)));
    EXPECT_EQ(bob.HorizontalCyclePosition, 0.0f);
}
