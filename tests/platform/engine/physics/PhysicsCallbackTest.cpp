#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

// A trigger box at the origin and a kinematic sphere that code moves through it.
struct TriggerScene {
  Ref<BoxCollider> trigger = MakeBox("Trigger", Vector3::zero(), Vector3(2, 2, 2));
  Ref<SphereCollider> mover = MakeSphere("Mover", Vector3(-5, 0, 0), 0.5f);
  Ref<ContactLog> triggerLog, moverLog;
  TriggerScene() {
    OneStepPerFrame();
    trigger->set_isTrigger(true);
    auto rb = mover->gameObject()->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    triggerLog = trigger->gameObject()->AddComponent<ContactLog>();
    moverLog = mover->gameObject()->AddComponent<ContactLog>();
  }
};

// A behaviour with another base before it: dynamic_cast finds it past the object's start.
struct CallbackPadding {
  virtual ~CallbackPadding() = default;
  double pad[3] = {};
};
class OffsetContactLog : public CallbackPadding, public ContactLog {};

}  // namespace

TEST(PhysicsCallbacks, TriggerEnterStayExitAcrossFixedSteps) {
  TriggerScene s;
  Player::Step();  // frame 1: apart
  s.mover->transform()->set_position(Vector3(0.5f, 0, 0));
  Player::Step();  // frame 2: enter
  Player::Step();  // frame 3: stay
  s.mover->transform()->set_position(Vector3(5, 0, 0));
  Player::Step();  // frame 4: exit
  Player::Step();  // frame 5: nothing
  EXPECT_EQ(s.triggerLog->events,
            (std::vector<std::string>{"TriggerEnter:Mover@2", "TriggerStay:Mover@3", "TriggerExit:Mover@4"}));
  EXPECT_EQ(s.moverLog->events,
            (std::vector<std::string>{"TriggerEnter:Trigger@2", "TriggerStay:Trigger@3", "TriggerExit:Trigger@4"}));
}

TEST(PhysicsCallbacks, EveryFixedStepOfAFrameDeliversStay) {
  TriggerScene s;
  Time::set_fixedDeltaTime(1.0f / 180.0f);  // three fixed steps per frame
  s.mover->transform()->set_position(Vector3::zero());
  Player::Step();
  EXPECT_EQ(s.triggerLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(s.triggerLog->Count("TriggerStay"), 2);
}

TEST(PhysicsCallbacks, DisabledOrIgnoredTriggersStaySilent) {
  TriggerScene s;
  s.mover->gameObject()->set_layer(9);
  s.trigger->gameObject()->set_layer(8);
  Physics::IgnoreLayerCollision(8, 9);
  s.mover->transform()->set_position(Vector3::zero());
  Player::Step(2);
  EXPECT_TRUE(s.triggerLog->events.empty());
  Physics::IgnoreLayerCollision(8, 9, false);
  // A disabled collider leaves the world without an exit, as the engine does.
  Player::Step();
  EXPECT_EQ(s.triggerLog->Count("TriggerEnter"), 1);
  s.trigger->set_enabled(false);
  Player::Step(2);
  EXPECT_EQ(s.triggerLog->Count("TriggerExit"), 0);
  s.trigger->set_enabled(true);
  Player::Step();
  EXPECT_EQ(s.triggerLog->Count("TriggerEnter"), 2);
}

TEST(PhysicsCallbacks, TwoStaticCollidersNeverReport) {
  OneStepPerFrame();
  auto a = MakeBox("A", Vector3::zero(), Vector3::one());
  auto b = MakeBox("B", Vector3(0.2f, 0, 0), Vector3::one());
  b->set_isTrigger(true);
  auto log = a->gameObject()->AddComponent<ContactLog>();
  Player::Step(3);
  EXPECT_TRUE(log->events.empty());
}

TEST(PhysicsCallbacks, FallingBodyGetsOneCollisionEnterWithContactData) {
  OneStepPerFrame();
  auto ground = MakeBox("Ground", Vector3::zero(), Vector3(10, 1, 10));
  auto ball = MakeSphere("Ball", Vector3(0, 3, 0), 0.5f);
  ball->gameObject()->AddComponent<Rigidbody>();
  auto ballLog = ball->gameObject()->AddComponent<ContactLog>();
  auto groundLog = ground->gameObject()->AddComponent<ContactLog>();
  Player::Step(120);
  EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(groundLog->Count("CollisionEnter"), 1);
  EXPECT_GT(ballLog->Count("CollisionStay"), 10);
  EXPECT_EQ(ballLog->Count("CollisionExit"), 0);
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision& c = ballLog->collisions[0];
  EXPECT_EQ(c.collider(), ground.get());
  EXPECT_EQ(c.rigidbody(), nullptr);
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_NEAR(c.GetContact(0).point.y, 0.5f, 0.05f);
  EXPECT_GT(c.relativeVelocity().magnitude(), 3.0f);
  EXPECT_EQ(groundLog->collisions[0].rigidbody(), ball->attachedRigidbody().get());
}

TEST(PhysicsCallbacks, MessagesReachTheBodyObjectOfAChildCollider) {
  OneStepPerFrame();
  auto trigger = MakeBox("Trigger", Vector3::zero(), Vector3(2, 2, 2));
  trigger->set_isTrigger(true);
  auto body = GameObject::Create("Body");
  body->transform()->set_position(Vector3(0, 0, 0));
  auto rb = body->AddComponent<Rigidbody>();
  rb->set_isKinematic(true);
  auto child = GameObject::Create("Child");
  child->transform()->SetParent(body->transform().get(), false);
  child->AddComponent<SphereCollider>();
  auto bodyLog = body->AddComponent<ContactLog>();
  auto childLog = child->AddComponent<ContactLog>();
  Player::Step();
  EXPECT_EQ(childLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(bodyLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(child->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
}

TEST(PhysicsCallbacks, AThrowingListenerDoesNotStopTheOthers) {
  struct Thrower : MonoBehaviour {
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
  };
  TriggerScene s;
  s.trigger->gameObject()->AddComponent<Thrower>();
  auto after = s.trigger->gameObject()->AddComponent<ContactLog>();
  s.mover->transform()->set_position(Vector3::zero());
  Player::Step();
  EXPECT_EQ(after->Count("TriggerEnter"), 1);
  EXPECT_EQ(s.moverLog->Count("TriggerEnter"), 1);
  EXPECT_GE(Player::exceptionsCaught(), 1);
}

TEST(PhysicsCallbacks, ScriptModeStepsOnlyThroughSimulate) {
  TriggerScene s;
  Physics::set_simulationMode(SimulationMode::Script);
  s.mover->transform()->set_position(Vector3::zero());
  Player::Step(3);
  EXPECT_TRUE(s.triggerLog->events.empty());
  Physics::Simulate(0.02f);
  EXPECT_EQ(s.triggerLog->Count("TriggerEnter"), 1);
  Physics::set_simulationMode(SimulationMode::FixedUpdate);
  Debug::ClearCaptured();
  Physics::Simulate(0.02f);
  EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
}

TEST(PhysicsCallbacks, EveryBehaviourOfTheObjectHearsItWhateverItsType) {
  TriggerScene s;
  auto offsetLog = s.trigger->gameObject()->AddComponent<OffsetContactLog>();
  auto second = s.trigger->gameObject()->AddComponent<ContactLog>();
  s.mover->transform()->set_position(Vector3::zero());
  Player::Step(2);
  s.mover->transform()->set_position(Vector3(5, 0, 0));
  Player::Step();
  const std::vector<std::string> expected{"TriggerEnter:Mover@1", "TriggerStay:Mover@2", "TriggerExit:Mover@3"};
  EXPECT_EQ(s.triggerLog->events, expected);
  EXPECT_EQ(offsetLog->events, expected);
  EXPECT_EQ(second->events, expected);
}
