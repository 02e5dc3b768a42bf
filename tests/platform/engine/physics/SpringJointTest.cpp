#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/SpringJoint.h"

using namespace engine;
using namespace physicstest;

namespace {
void FiftyStepsPerSecond() {
  Player::SetFrameRate(50);
  Time::set_fixedDeltaTime(0.02f);
}

// A kinematic anchor at (0, 10, 0) with a spring to a 1 kg sphere below it.
struct Hanging {
  Ref<SpringJoint> joint;
  Ref<Rigidbody> anchor;
  Ref<Rigidbody> ball;
  explicit Hanging(float ballY) {
    auto holder = GameObject::Create("Holder");
    holder->transform()->set_position(Vector3(0, 10, 0));
    anchor = holder->AddComponent<Rigidbody>();
    anchor->set_isKinematic(true);
    joint = holder->AddComponent<SpringJoint>();
    ball = MakeSphere("Ball", Vector3(0, ballY, 0), 0.25f)->gameObject()->AddComponent<Rigidbody>();
  }
};
}  // namespace

TEST(SpringJoint, AConnectedBodyHangsWhereTheSpringHoldsItsWeightPastTheMaximumDistance) {
  FiftyStepsPerSecond();
  Hanging h(10);
  h.joint->set_spring(100);
  h.joint->set_damper(5);
  h.joint->set_maxDistance(0.5f);
  h.joint->set_connectedBody(h.ball);
  EXPECT_EQ(h.joint->connectedAnchor(), Vector3::zero()) << "the own anchor's point, in the body's space";
  Player::Step(600);
  // Rest: spring × stretch = m g, 0.5 + 9.81 / 100 below the anchor.
  EXPECT_NEAR(h.ball->position().y, 10 - 0.5f - 0.0981f, 0.01f);
  EXPECT_NEAR(h.ball->velocity().magnitude(), 0.0f, 0.01f);
  EXPECT_NEAR(h.joint->currentForce().y, 9.81f, 0.1f);
  EXPECT_EQ(h.anchor->position(), Vector3(0, 10, 0)) << "a kinematic end does not move";

  // Let go: the body falls freely.
  h.joint->set_connectedBody({});
  Player::Step(10);
  EXPECT_LT(h.ball->velocity().y, -1.0f);
}

TEST(SpringJoint, WithinTheMaximumDistanceAndWhileDisabledThereIsNoForce) {
  FiftyStepsPerSecond();
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  Hanging h(0.25f);  // resting on the ground, 9.75 below the anchor
  h.joint->set_maxDistance(20);
  h.joint->set_autoConfigureConnectedAnchor(false);  // the ball's centre, not the point under the anchor
  h.joint->set_connectedBody(h.ball);
  EXPECT_EQ(h.joint->connectedAnchor(), Vector3::zero());
  Player::Step(20);
  EXPECT_EQ(h.joint->currentForce(), Vector3::zero());
  EXPECT_NEAR(h.ball->position().y, 0.25f, 0.01f);
  // A spring pulls towards the anchor once the limit is passed.
  h.joint->set_maxDistance(1);
  h.joint->set_spring(500);
  Player::Step(5);
  EXPECT_GT(h.ball->position().y, 0.5f);
  // Deactivated, the joint applies nothing: only gravity slows the ball.
  h.joint->gameObject()->SetActive(false);
  const Vector3 force = h.joint->currentForce();
  const float rising = h.ball->velocity().y;
  Player::Step(10);
  EXPECT_EQ(h.joint->currentForce(), force);
  EXPECT_NEAR(h.ball->velocity().y, rising - 9.81f * 0.2f, 0.05f);
}
