// Riding carriers on a small scene stepped frame by frame: the carrier body's push, facing and
// wheels, boarding and leaving, and the rider's commands while it rides.
#include "character/ride/CarrierRideEvents.h"
#include "character/ride/CarrierRider.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/commands/CommandForwarder.h"
#include "character/ride/ConstraintCarrier.h"
#include "character/ride/IRideListener.h"
#include "character/commands/ScriptedCommandSource.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/WorldPauseController.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace orvane;

namespace {

// Keeps what the ride announces so tests can count and compare it. The rider pointers are not
// owning, so they are meaningful only while the announced rider exists.
class RecordingListener : public MonoBehaviour, public IRideListener {
public:
    std::vector<CarrierRider*> riders;
    std::vector<Ref<GameObject>> objects;
    void OnRiderAnnounced(CarrierRider& rider) override { riders.push_back(&rider); }
    void OnRideObjectAnnounced(const Ref<GameObject>& object) override { objects.push_back(object); }
};

// Euler angles are read back from 0 up to 360 degrees, so facing negative x reads as 270 and not
// as -90.
float Yaw(const Rigidbody& rb) { return rb.rotation().eulerAngles().y; }

// A character that is also a wheeled carrier body with a rider, without gravity or drag.
struct Cart {
    Ref<GameObject> object;
    Ref<Rigidbody> rb;
    Ref<PositionConstraint> constraint;
    Ref<ConstraintCarrier> carrier;
    std::vector<Ref<GameObject>> wheels;
    Ref<GameObject> part0;
    Ref<testsupport::RecordingCharacter> character;
    Ref<CarrierRideEvents> events;
    Ref<RecordingListener> listener;
    Ref<CarrierRider> rider;

    // Puts all components on one object and wires the carrier's fields by hand. The rider's fields
    // are left unset, so it has to find its parts itself once a frame runs.
    explicit Cart(const Vector3& at) {
        object = GameObject::Create("Cart");
        object->transform()->set_position(at);
        rb = object->AddComponent<Rigidbody>();
        rb->set_useGravity(false);
        constraint = object->AddComponent<PositionConstraint>();
        for (int i = 0; i < 2; ++i) {
            wheels.push_back(GameObject::Create("Wheel" + std::to_string(i)));
            wheels.back()->transform()->SetParent(object->transform());
        }
        part0 = GameObject::Create("Part0");
        part0->transform()->SetParent(object->transform());
        auto visuals = object->AddComponent<CharacterVisuals>();
        // Registers part0 as a visual part, which lets the boarding test see it hidden on boarding
        // and shown again on leaving.
        visuals->Parts.push_back(CharacterVisuals::Part{true, 0, 0, part0});
        character = object->AddComponent<testsupport::RecordingCharacter>();
        events = object->AddComponent<CarrierRideEvents>();
        listener = object->AddComponent<RecordingListener>();
        carrier = object->AddComponent<ConstraintCarrier>();
        carrier->constraint = constraint;
        carrier->body = object->transform();
        carrier->rigidbody = rb;
        carrier->wheels = wheels;
        rider = object->AddComponent<CarrierRider>();
    }
};

// The body is kinematic, so physics does not move the boat and it changes place only when a test
// sets its position.
Ref<Transform> MakeBoat(const Vector3& at) {
    auto boat = GameObject::Create("Boat");
    boat->transform()->set_position(at);
    boat->AddComponent<Rigidbody>()->set_isKinematic(true);
    return boat->transform();
}

class CarrierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameRate(60);
        // The world pause is global. It is cleared both before and after each test so that a pause
        // set in one cannot stop the carriers of the next.
        GlobalGameState::SetWorldPause(nullptr);
    }
    void TearDown() override { GlobalGameState::SetWorldPause(nullptr); }
    static void Frame(int frames = 1) { Player::Step(frames); }
};

}  // namespace

TEST_F(CarrierTest, StartFacesPositiveXAndTheRiderFindsItsPartsAndAnnouncesItself) {
    Cart cart(Vector3::zero());
    // The rider's lookup and announcement and the initial facing are checked only after this first
    // frame, which lets the components start.
    Frame();
    EXPECT_NEAR(Yaw(*cart.rb), 90.0f, 1e-3f);
    EXPECT_EQ(cart.rider->visuals, cart.object->GetComponent<CharacterVisuals>());
    EXPECT_EQ(cart.rider->carrier, cart.carrier);
    EXPECT_EQ(cart.rider->rideEvents, cart.events);
    ASSERT_EQ(cart.listener->riders.size(), 1u);
    EXPECT_EQ(cart.listener->riders[0], cart.rider.get());
}

TEST_F(CarrierTest, ReleasingWhileNotRidingLeavesTheBodyWhereItWas) {
    Cart cart(Vector3(1, 2, 3));
    Frame();
    // An empty reference means release. With nothing to let go of, it must neither move the body
    // nor touch the constraint.
    EXPECT_NO_THROW(cart.carrier->SetCarrier({}));
    EXPECT_EQ(cart.object->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(cart.constraint->sourceCount(), 0);
    EXPECT_FALSE(cart.constraint->constraintActive());

    // After a ride, a second release is the same no-op.
    auto boat = MakeBoat(Vector3(5, 0, 0));
    cart.carrier->SetCarrier(boat);
    cart.carrier->SetCarrier({});
    // The body was released at x = 5. Moving the boat to 9 afterwards would show up if the second
    // release still placed the body at its former carrier.
    boat->set_position(Vector3(9, 0, 0));
    cart.carrier->SetCarrier({});
    EXPECT_EQ(cart.object->transform()->position(), Vector3(5, 0, 0));
    EXPECT_FALSE(cart.carrier->currentCarrier);
}

TEST_F(CarrierTest, AStandingCarrierKeepsItsLastYawAndWheels) {
    Cart cart(Vector3::zero());
    Frame();
    struct Step {
        float push;
        float yaw;
    };
    // Zero pushes change neither the yaw nor the wheels.
    for (const Step s : {Step{-1, 270}, Step{0, 270}, Step{1, 90}, Step{0, 90}, Step{-3, 270}, Step{0, 270}}) {
        SCOPED_TRACE(s.push);
        // The speed is never zero, even for a zero push. If the push did not gate the wheels, a
        // velocity of 4 could turn them.
        cart.rb->set_velocity(Vector3(s.push < 0 ? -4.0f : 4.0f, 0, 0));
        const Quaternion wheelBefore = cart.wheels[0]->transform()->rotation();
        cart.carrier->velocityOverride = Vector3(s.push, 0, 0);
        // Tick is called directly, so no physics step changes the velocity between setting it and
        // reading the result.
        cart.carrier->Tick();
        EXPECT_NEAR(Yaw(*cart.rb), s.yaw, 1e-3f);
        if (s.push == 0) {
            EXPECT_EQ(cart.wheels[0]->transform()->rotation(), wheelBefore);
        }
    }
}

TEST_F(CarrierTest, TheWheelsTurnByNinetyDegreesTimesTheSpeedShare) {
    Cart cart(Vector3::zero());
    Frame();
    struct Case {
        float vx;
        float angle;  // read back in [0, 360)
    };
    // The angle is 90 * vx / maxSpeed with a limit of 8: 4 gives 45, 2 gives 22.5, and -4 gives
    // -45, which reads back as 315. The cases run on the same wheels without a reset, so the angle
    // is set afresh each time and not added up.
    for (const Case c : {Case{4, 45}, Case{8, 90}, Case{2, 22.5f}, Case{-4, 315}}) {
        SCOPED_TRACE(c.vx);
        cart.rb->set_velocity(Vector3(c.vx, 0, 0));
        cart.carrier->velocityOverride = Vector3(1, 0, 0);
        cart.carrier->Tick();
        for (const auto& wheel : cart.wheels) EXPECT_NEAR(wheel->transform()->rotation().eulerAngles().x, c.angle, 1e-2f);
    }
    // After the last case the wheels stand at 315 degrees, so the reset has something to undo. The
    // world rotation is compared, not the one relative to the cart.
    cart.carrier->ResetRotations();
    for (const auto& wheel : cart.wheels) EXPECT_EQ(wheel->transform()->rotation(), Quaternion::identity());
}

TEST_F(CarrierTest, ThePushStopsAboveMaxSpeedAndResumesAtIt) {
    Cart cart(Vector3::zero());
    Frame();
    // The override is set once and stays in force over all the frames below, so only the velocity
    // varies between cases.
    cart.carrier->velocityOverride = Vector3(5, 0, 0);
    struct Case {
        float vx;
        bool pushed;
    };
    // A negative x velocity never blocks the push.
    for (const Case c : {Case{9, false}, Case{8.5f, false}, Case{8, true}, Case{3, true}, Case{-20, true}}) {
        SCOPED_TRACE(c.vx);
        cart.rb->set_velocity(Vector3(c.vx, 0, 0));
        Frame(3);
        if (c.pushed) {
            EXPECT_GT(cart.rb->velocity().x, c.vx + 0.05f);
        } else {
            // Nothing slows the cart either: above the limit the push is merely left out, and the
            // velocity is not cut back to it.
            EXPECT_NEAR(cart.rb->velocity().x, c.vx, 1e-4f);
        }
    }
    // Pushed up from below, it ends a little above maxSpeed and stays there.
    cart.rb->set_velocity(Vector3(7.9f, 0, 0));
    // The limit is tested before pushing, so a push that starts just below 8 may carry the speed
    // past it. With no drag the cart then keeps that speed, which the second half second confirms.
    Frame(30);
    const float settled = cart.rb->velocity().x;
    EXPECT_GT(settled, 8.0f);
    Frame(30);
    EXPECT_NEAR(cart.rb->velocity().x, settled, 1e-4f);
}

TEST_F(CarrierTest, NoPushWhileRidingOrWhileTheWorldIsPaused) {
    Cart cart(Vector3::zero());
    Frame();
    cart.carrier->velocityOverride = Vector3(5, 0, 0);
    cart.carrier->SetCarrier(MakeBoat(Vector3(0, 0, 4)));
    // Boarding may have affected the velocity, so it is zeroed to make any later x speed come from
    // a push.
    cart.rb->set_velocity(Vector3::zero());
    Frame(3);
    EXPECT_NEAR(cart.rb->velocity().x, 0.0f, 1e-4f);
    // Leaving the boat first means that only the pause can hold the push back in the next part.
    cart.carrier->SetCarrier({});

    auto pause = std::make_shared<WorldPauseController>();
    GlobalGameState::SetWorldPause(pause);
    pause->Pause();
    cart.rb->set_velocity(Vector3::zero());
    Frame(3);
    // The pause does not just suspend the push but clears the override, which is why it must be
    // set again after Resume.
    EXPECT_EQ(cart.carrier->velocityOverride, Vector3::zero());
    EXPECT_NEAR(cart.rb->velocity().x, 0.0f, 1e-4f);
    pause->Resume();
    cart.carrier->velocityOverride = Vector3(5, 0, 0);
    Frame(3);
    EXPECT_GT(cart.rb->velocity().x, 0.1f);
}

TEST_F(CarrierTest, BoardingFollowsTheCarrierAndLeavingLetsGoWhileCommandsKeepComing) {
    struct Case {
        bool otherHasScriptedDriver;  // not a standard driver: the other character is handed on
        bool otherAnnounced;
    };
    // The first case leaves the other character without a driver and expects no further
    // announcement. The second gives it a scripted driver and expects it to be announced as well.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.otherHasScriptedDriver);
        Cart cart(Vector3::zero());
        auto source = GameObject::Create("Source")->AddComponent<CharacterCommandSource>();
        // The rider needs this frame to find its parts before commands and ride events reach it.
        Frame();
        cart.rider->SubscribeCommands(*source);

        auto boat = MakeBoat(Vector3(5, 1, 0));
        auto boarding = GameObject::Create("Boarding");
        cart.events->Board(boat, boarding);
        EXPECT_FALSE(cart.part0->activeSelf());
        EXPECT_TRUE(cart.constraint->constraintActive());
        EXPECT_EQ(cart.carrier->currentCarrier, boat);
        // Board places the body at the boat at once, because no frame has passed since the call.
        EXPECT_EQ(cart.rb->position(), Vector3(5, 1, 0));
        ASSERT_EQ(cart.listener->objects.size(), 1u);
        EXPECT_EQ(cart.listener->objects[0], boarding);

        // The body moves with the carrier; the rider still obeys its source.
        boat->set_position(Vector3(7, 1, 0));
        source->MoveInput.OnNext(Vector2(1, 0));
        source->Publish(17);
        // The constraint follows the boat as frames run, unlike the immediate placement on
        // boarding.
        Frame(3);
        EXPECT_NEAR(cart.object->transform()->position().x, 7.0f, 1e-3f);
        EXPECT_EQ(cart.character->moves.back(), Vector2(1, 0));
        EXPECT_EQ(cart.character->commands, std::vector<int32_t>{17});

        auto other = GameObject::Create("Other");
        auto forwarder = other->AddComponent<CommandForwarder>();
        forwarder->Character = other->AddComponent<testsupport::RecordingCharacter>();
        if (c.otherHasScriptedDriver) forwarder->Driver = other->AddComponent<ScriptedCommandSource>();
        // No frame runs between this move and Leave, so the body still stands at x = 7. Ending at
        // 8 shows that leaving places it at the carrier's current position.
        boat->set_position(Vector3(8, 1, 0));
        // The rider already announced itself at start. Clearing the list makes the count below
        // cover only the announcement caused by Leave.
        cart.listener->riders.clear();
        cart.events->Leave(other);
        EXPECT_TRUE(cart.part0->activeSelf());
        EXPECT_FALSE(cart.constraint->constraintActive());
        EXPECT_EQ(cart.constraint->sourceCount(), 0);
        EXPECT_EQ(cart.object->transform()->position(), Vector3(8, 1, 0));
        // The object from boarding is still in the list, so 2 means the other character was added
        // and 1 means it was not.
        EXPECT_EQ(cart.listener->objects.size(), c.otherAnnounced ? 2u : 1u);
        ASSERT_EQ(cart.listener->riders.size(), 1u);

        // Off the carrier: left where the carrier was, still obeying.
        boat->set_position(Vector3(20, 1, 0));
        source->Publish(20);
        Frame(3);
        // A small drift is allowed, but a body still tied to the boat would be near 20.
        EXPECT_NEAR(cart.object->transform()->position().x, 8.0f, 0.5f);
        // Command 17 arrived during the ride and 20 after it, each once and in order, so one
        // subscription lasts through boarding and leaving.
        EXPECT_EQ(cart.character->commands, (std::vector<int32_t>{17, 20}));
        // Cart holds only references, so its objects outlive the loop body unless they are
        // destroyed here, before the next case builds its own.
        Object::DestroyImmediate(cart.object.get());
    }
}

TEST_F(CarrierTest, AClonedCarrierRefersToItsOwnParts) {
    auto object = GameObject::Create("Cart");
    auto rb = object->AddComponent<Rigidbody>();
    auto carrier = object->AddComponent<ConstraintCarrier>();
    carrier->constraint = object->AddComponent<PositionConstraint>();
    carrier->body = object->transform();
    carrier->rigidbody = rb;
    // 6 differs from the limit of 8 that the other tests run with, so a clone that fell back to
    // the default would be noticed.
    carrier->maxSpeed = 6.0f;
    auto rider = object->AddComponent<CarrierRider>();
    rider->carrier = carrier;
    rider->rideEvents = object->AddComponent<CarrierRideEvents>();

    // References to components inside the cloned object must be redirected to the clone's own
    // copies. Otherwise the clone would push and constrain the original body. No frame is stepped
    // before the checks, so they see the fields as Instantiate left them.
    auto clone = Object::Instantiate(object);
    auto cloneCarrier = clone->GetComponent<ConstraintCarrier>();
    auto cloneRider = clone->GetComponent<CarrierRider>();
    // Both components are dereferenced below, so a clone lacking either one has to stop the test
    // here.
    ASSERT_TRUE(cloneCarrier && cloneRider);
    EXPECT_EQ(cloneCarrier->rigidbody, clone->GetComponent<Rigidbody>());
    EXPECT_EQ(cloneCarrier->constraint, clone->GetComponent<PositionConstraint>());
    EXPECT_EQ(cloneCarrier->body, clone->transform());
    EXPECT_FLOAT_EQ(cloneCarrier->maxSpeed, 6.0f);
    EXPECT_EQ(cloneRider->carrier, cloneCarrier);
    EXPECT_EQ(cloneRider->rideEvents, clone->GetComponent<CarrierRideEvents>());
}
