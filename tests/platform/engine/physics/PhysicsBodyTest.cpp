#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using namespace physicstest;

namespace {
Ref<Rigidbody> Body(const Ref<Collider>& c) { return c->gameObject()->AddComponent<Rigidbody>(); }
}  // namespace

TEST(PhysicsBodies, FallsUnderGravityToRestOnABox) {
  OneStepPerFrame();
  MakeBox("Ground", Vector3::zero(), Vector3(10, 1, 10));
  auto crate = MakeBox("Crate", Vector3(0, 5, 0), Vector3::one());
  auto rb = Body(crate);
  Player::Step(10);
  EXPECT_LT(rb->velocity().y, -1.0f);
  EXPECT_LT(crate->transform()->position().y, 5.0f);
  Player::Step(300);
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.02f);
  EXPECT_NEAR(rb->position().y, 1.0f, 0.02f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
}

TEST(PhysicsBodies, ConstraintBitsHoldPositionAndRotation) {
  OneStepPerFrame();
  MakeBox("Ground", Vector3::zero(), Vector3(20, 1, 20));
  auto crate = MakeBox("Crate", Vector3(1, 3, 2), Vector3::one());
  auto rb = Body(crate);
  rb->set_constraints(static_cast<RigidbodyConstraints>(122));  // freeze x, z and every rotation
  rb->set_velocity(Vector3(3, 0, -3));
  rb->AddTorque(Vector3(10, 10, 10), ForceMode::VelocityChange);
  rb->AddForceAtPosition(Vector3(50, 0, 0), Vector3(1, 3.5f, 2), ForceMode::Impulse);
  Player::Step(120);
  const Vector3 p = crate->transform()->position();
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.z, 2.0f);
  EXPECT_NEAR(p.y, 1.0f, 0.02f);  // y is free: it fell
  EXPECT_TRUE(crate->transform()->rotation() == Quaternion::identity());
  EXPECT_TRUE(rb->freezeRotation());
  rb->set_freezeRotation(false);
  EXPECT_EQ(static_cast<int>(rb->constraints()), 10);
}

TEST(PhysicsBodies, MoveRotationTurnsABodyWhoseRotationIsFrozen) {
  OneStepPerFrame();
  Physics::set_gravity(Vector3::zero());
  auto ball = MakeSphere("Ball", Vector3::zero(), 0.5f);
  auto rb = Body(ball);
  rb->set_freezeRotation(true);
  rb->AddTorque(Vector3(0, 5, 0), ForceMode::VelocityChange);
  Player::Step();
  EXPECT_TRUE(ball->transform()->rotation() == Quaternion::identity()) << "the physics does not turn it";
  rb->MoveRotation(Quaternion::Euler(0, 30, 0));
  Player::Step();
  EXPECT_NEAR(ball->transform()->eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_NEAR(rb->rotation().eulerAngles().y, 30.0f, 1e-3f);
  Player::Step();
  EXPECT_NEAR(ball->transform()->eulerAngles().y, 30.0f, 1e-3f) << "and it stays turned";
}

TEST(PhysicsBodies, ForceModesChangeVelocityAsTheEngineDoes) {
  OneStepPerFrame();
  Physics::set_gravity(Vector3::zero());
  const float dt = Time::fixedDeltaTime();
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step for a push of 10 on mass 2
  };
  for (const Case c : {Case{ForceMode::Force, 10 / 2.0f * dt}, Case{ForceMode::Acceleration, 10 * dt},
                       Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
    auto s = MakeSphere("Ball", Vector3(0, 0, 0), 0.5f);
    auto rb = Body(s);
    rb->set_mass(2);
    rb->set_angularDrag(0);
    rb->AddForce(Vector3(10, 0, 0), c.mode);
    Player::Step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    Object::DestroyImmediate(s->gameObject().get());
  }
}

TEST(PhysicsBodies, CodeMovedTransformTeleportsTheBody) {
  OneStepPerFrame();
  auto ball = MakeSphere("Ball", Vector3(0, 10, 0), 0.5f);
  auto rb = Body(ball);
  rb->set_useGravity(false);
  rb->set_velocity(Vector3(1, 0, 0));
  Player::Step();
  ball->transform()->set_position(Vector3(50, 0, 0));
  Player::Step();
  EXPECT_NEAR(ball->transform()->position().x, 50.0f + 1.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(Vector3(50, 5, 0), Vector3::down(), hit));
  EXPECT_EQ(hit.rigidbody(), rb.get());
}

TEST(PhysicsBodies, KinematicMoveCarriesAndReportsPointVelocity) {
  OneStepPerFrame();
  auto platform = MakeBox("Platform", Vector3::zero(), Vector3(4, 0.5f, 4));
  auto rb = Body(platform);
  rb->set_isKinematic(true);
  rb->MovePosition(Vector3(0.1f, 0, 0));
  Player::Step();
  EXPECT_NEAR(platform->transform()->position().x, 0.1f, 1e-5f);
  EXPECT_NEAR(rb->GetPointVelocity(Vector3(1, 0, 0)).x, 6.0f, 1e-3f);
  rb->MoveRotation(Quaternion::Euler(0, 6, 0));
  Player::Step();
  EXPECT_NEAR(rb->angularVelocity().y, 6 * Mathf::Deg2Rad * 60, 1e-2f);
  EXPECT_NEAR(platform->transform()->eulerAngles().y, 6.0f, 1e-3f);
  Player::Step();
  EXPECT_TRUE(rb->velocity() == Vector3::zero());
}

TEST(PhysicsBodies, MaterialsCombineByTheStrongerMode) {
  using C = PhysicMaterialCombine;
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Average, 0.6f, C::Average), 0.4f);
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Average, 0.6f, C::Minimum), 0.2f);
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Multiply, 0.6f, C::Minimum), 0.12f);
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Multiply, 0.6f, C::Maximum), 0.6f);

  // A frictionless body slides on; a rough one stops.
  OneStepPerFrame();
  MakeBox("Ground", Vector3::zero(), Vector3(100, 1, 100));
  auto slick = Object::New<PhysicMaterial>("Slick");
  slick->set_dynamicFriction(0);
  slick->set_frictionCombine(C::Multiply);
  float slid[2] = {};
  for (int i = 0; i < 2; ++i) {
    auto crate = MakeBox("Crate", Vector3(i * 10.0f, 1.0f, 0), Vector3::one());
    if (i == 0) crate->set_sharedMaterial(slick);
    auto rb = Body(crate);
    rb->set_velocity(Vector3(0, 0, 5));
    Player::Step(60);
    slid[i] = crate->transform()->position().z;
  }
  EXPECT_GT(slid[0], 4.5f);
  EXPECT_LT(slid[1], 3.0f);
  auto c = MakeBox("Other", Vector3(0, 50, 0), Vector3::one());
  c->set_sharedMaterial(slick);
  EXPECT_NE(c->material(), slick);
  EXPECT_EQ(c->material()->name(), "Slick (Instance)");
  EXPECT_EQ(c->material(), c->sharedMaterial());
}

TEST(PhysicsBodies, CharacterControllerStopsSlidesAndReportsGround) {
  OneStepPerFrame();
  struct HitLog : MonoBehaviour {
    std::vector<std::string> hits;
    void OnControllerColliderHit(const ControllerColliderHit& h) override { hits.push_back(h.gameObject()->name()); }
  };
  MakeBox("Ground", Vector3::zero(), Vector3(20, 1, 20));
  MakeBox("Wall", Vector3(0, 2, 3), Vector3(20, 4, 1));
  auto go = GameObject::Create("Hero");
  go->transform()->set_position(Vector3(0, 2, 0));
  auto cc = go->AddComponent<CharacterController>();
  auto log = go->AddComponent<HitLog>();
  EXPECT_FALSE(cc->isGrounded());
  CollisionFlags f = cc->Move(Vector3(0, -3, 0));
  EXPECT_EQ(f, CollisionFlags::Below);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(go->transform()->position().y, 1.5f, 0.02f);  // capsule bottom on the ground top
  EXPECT_EQ(log->hits, std::vector<std::string>{"Ground"});
  // Into the wall at an angle: stops at it and slides along x.
  f = cc->Move(Vector3(1, 0, 5));
  EXPECT_TRUE(Any(f & CollisionFlags::Sides));
  EXPECT_NEAR(go->transform()->position().z, 2.0f, 0.02f);
  EXPECT_GT(go->transform()->position().x, 0.5f);
  EXPECT_FALSE(cc->isGrounded());
  cc->Move(Vector3(0, -0.1f, 0));
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->velocity().y, 0.0f, 0.5f);
  // A trigger in the way is walked through, and it sees the controller.
  auto gate = MakeBox("Gate", Vector3(-3, 1.5f, 0), Vector3(1, 3, 3));
  gate->set_isTrigger(true);
  auto gateLog = gate->gameObject()->AddComponent<ContactLog>();
  cc->Move(Vector3(-4, 0, 0));
  EXPECT_LT(go->transform()->position().x, -2.5f);
  Player::Step();
  EXPECT_EQ(gateLog->Count("TriggerEnter"), 1);
}

TEST(PhysicsBodies, DestroyingABodyReturnsItsCollidersToStatic) {
  OneStepPerFrame();
  auto crate = MakeBox("Crate", Vector3(0, 5, 0), Vector3::one());
  auto rb = Body(crate);
  EXPECT_EQ(crate->attachedRigidbody(), rb);
  Object::DestroyImmediate(rb.get());
  EXPECT_FALSE(crate->attachedRigidbody());
  Player::Step(30);
  EXPECT_FLOAT_EQ(crate->transform()->position().y, 5.0f);
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down()));
}

TEST(PhysicsBodies, IgnoredLayerPairsPassThroughEachOther) {
  OneStepPerFrame();
  MakeBox("Ground", Vector3::zero(), Vector3(10, 1, 10), 8);
  auto ghost = MakeSphere("Ghost", Vector3(0, 2, 0), 0.5f, 9);
  auto solid = MakeSphere("Solid", Vector3(3, 2, 0), 0.5f, 10);
  Body(ghost);
  Body(solid);
  Physics::IgnoreLayerCollision(8, 9);
  Player::Step(90);
  EXPECT_LT(ghost->transform()->position().y, -2.0f);
  EXPECT_NEAR(solid->transform()->position().y, 1.0f, 0.02f);
  // Queries do not follow the matrix: a ray on layer 9's mask still finds the ground.
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down(), 10.0f, 1 << 8));
}

TEST(PhysicsBodies, QueriesFindABodyAtOnceWhereCodePutIt) {
  OneStepPerFrame();
  auto crate = MakeBox("Crate", Vector3(0, 0, 0), Vector3::one());
  auto rb = Body(crate);
  rb->set_isKinematic(true);
  Player::Step();
  rb->set_position(Vector3(20, 0, 0));
  EXPECT_TRUE(Physics::Raycast(Vector3(20, 5, 0), Vector3::down(), 10.0f));
  EXPECT_EQ(Physics::OverlapSphere(Vector3(20, 0, 0), 0.2f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 0), 0.2f).empty());
  rb->set_rotation(Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Physics::OverlapSphere(Vector3(20, 0, 0), 0.2f).size(), 1u);
}
