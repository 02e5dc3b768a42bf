/*
 * Checks how virtual cameras compete for and drive one output camera, and how their pipeline
 * stages, target groups and paths compute positions. Rig holds an output camera with its brain and
 * adds virtual cameras at a given priority and place. A test sets values on a virtual camera or
 * its stages, steps the player so that the brain picks the live camera and copies its state, and
 * then reads the output camera's transform and lens. Values that depend on time assume steps of
 * 1/60 s.
 */
#include <limits>

#include <gtest/gtest.h>

#include "cine/CinemachineBrain.h"
#include "cine/CinemachineSmoothPath.h"
#include "cine/CinemachineTargetGroup.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"

using namespace engine;
using namespace cine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The members initialize in the order they are declared, so camObject must stay first: the two
// after it are components added to it.
struct Rig {
  Ref<GameObject> camObject = GameObject::Create("MainCamera");
  Camera* camera = camObject->AddComponent<Camera>().get();
  CinemachineBrain* brain = camObject->AddComponent<CinemachineBrain>().get();
  CinemachineVirtualCamera* Vcam(const std::string& name, int priority, Vector3 pos) {
    auto go = GameObject::Create(name);
    go->transform()->set_position(pos);
    auto v = go->AddComponent<CinemachineVirtualCamera>();
    v->m_Priority = priority;
    // The local handle to the new object ends here while the tests go on using the returned
    // pointer, so the object has to live on without it.
    return v.get();
  }
};
}  // namespace

TEST(CinemachineBrain, HighestPriorityDrivesTheOutputCamera) {
  Rig rig;
  // The brain already finds the camera on its own object before any step.
  EXPECT_EQ(rig.brain->OutputCamera(), rig.camera);
  CinemachineVirtualCamera* low = rig.Vcam("Low", 5, {1, 0, 0});
  CinemachineVirtualCamera* high = rig.Vcam("High", 20, {0, 3, 0});
  // The lens belongs to the virtual camera; after a step the output camera must show it along with
  // the position.
  high->m_Lens.FieldOfView = 30;
  high->m_Lens.LensShift = {0, 0.25f};
  Player::Step();
  EXPECT_EQ(rig.brain->ActiveVirtualCamera(), high);
  ExpectNear(rig.camera->transformPtr()->position(), {0, 3, 0});
  EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 30);
  EXPECT_EQ(rig.camera->lensShift(), Vector2(0, 0.25f));
  high->set_enabled(false);
  Player::Step();
  EXPECT_EQ(rig.brain->ActiveVirtualCamera(), low);
  ExpectNear(rig.camera->transformPtr()->position(), {1, 0, 0});
  // Equal priority: the one enabled last wins.
  high->m_Priority = 5;
  high->set_enabled(true);
  // Read without a step in between: enabling alone must settle which camera is active.
  EXPECT_EQ(rig.brain->ActiveVirtualCamera(), high);
}

TEST(CinemachineBrain, ManualUpdateMethodWaitsForTheCall) {
  Rig rig;
  CinemachineVirtualCamera* v = rig.Vcam("V", 10, {0, 0, -5});
  rig.brain->m_UpdateMethod = CinemachineBrain::UpdateMethod::ManualUpdate;
  // Pins the number behind the enumerator, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(rig.brain->m_UpdateMethod), 3);
  Player::Step(3);
  EXPECT_EQ(rig.brain->updateCount(), 0);
  // Under manual update the virtual cameras wait too, not just the output camera.
  EXPECT_EQ(v->stateUpdateCount(), 0);
  rig.brain->ManualUpdate();
  EXPECT_EQ(rig.brain->updateCount(), 1);
  ExpectNear(rig.camera->transformPtr()->position(), {0, 0, -5});
}

TEST(CinemachineVirtualCamera, DampedFollowSettlesOnAForcedUpdate) {
  Rig rig;
  auto target = GameObject::Create("Target");
  CinemachineVirtualCamera* v = rig.Vcam("V", 10, {0, 0, 0});
  auto* body = v->AddCinemachineComponent<CinemachineTransposer>();
  body->m_FollowOffset = {0, 2, -6};
  auto* noise = v->AddCinemachineComponent<CinemachineBasicMultiChannelPerlin>();
  v->SetFollow(target->transformPtr());
  EXPECT_EQ(v->GetCinemachineComponent<CinemachineBasicMultiChannelPerlin>(), noise);
  // The body stage stands ahead of the noise stage in the pipeline.
  EXPECT_EQ(v->GetComponentPipeline().front(), body);

  Player::Step();  // first update jumps to the target
  // Target at the origin plus the offset (0, 2, -6), with no damping on the first update.
  ExpectNear(v->State().RawPosition, {0, 2, -6});
  target->transform()->set_position({10, 0, 0});
  Player::Step();  // damped: part of the way
  const float x = v->transformPtr()->position().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 10.0f);
  // One frame closes the share 1 - exp(-4.605 / 60) of the gap, about 0.074, so x is near 0.74 of
  // the 10 units. The two looser checks before it tell a wrong direction or an overshoot from a
  // wrong rate.
  EXPECT_NEAR(x, 10.0f * (1.0f - std::exp(-4.605170186f / 60.0f)), 1e-3f);
  // With the largest float as the time step the exponential falls to zero and no lag is left, so
  // the camera stands at the target plus its offset. The call writes the transform itself, without
  // the brain.
  v->InternalUpdateCameraState(Vector3::up(), std::numeric_limits<float>::max());
  ExpectNear(v->transformPtr()->position(), {10, 2, -6}, 1e-3f);

  noise->m_AmplitudeGain = 2;
  noise->m_FrequencyGain = 0.5f;
  // Starts the noise time over, so that the check below sees one frame: 0.5 times 1/60 s, about
  // 0.0083. The amplitude gain has no part in it.
  noise->ReSeed();
  Player::Step();
  EXPECT_NEAR(noise->noiseTime(), 0.5f / 60.0f, 1e-6f);
}

TEST(CinemachineVirtualCamera, ComposerLooksAtTheTarget) {
  Rig rig;
  auto target = GameObject::Create("Target");
  target->transform()->set_position({5, 0, 5});
  CinemachineVirtualCamera* v = rig.Vcam("V", 10, {0, 0, 0});
  v->AddCinemachineComponent<CinemachineComposer>();
  v->SetLookAt(target->transformPtr());
  Player::Step();
  // The camera stays at the origin and the target lies 5 to the right and 5 ahead, so the yaw is
  // atan2(5, 5), 45 degrees, reached in a single step.
  EXPECT_NEAR(rig.camera->transformPtr()->eulerAngles().y, 45.0f, 1e-3f);
}

TEST(CinemachineTargetGroup, MembersAndGroupPosition) {
  auto go = GameObject::Create("Group");
  auto group = go->AddComponent<CinemachineTargetGroup>();
  auto a = GameObject::Create("A"), b = GameObject::Create("B");
  a->transform()->set_position({0, 0, 0});
  b->transform()->set_position({4, 0, 0});
  EXPECT_TRUE(group->IsEmpty());
  group->AddMember(a->transformPtr(), 1, 0);
  group->AddMember(b->transformPtr(), 3, 0);
  // FindMember gives the zero-based index in the order of adding, so b is 1.
  EXPECT_EQ(group->FindMember(b->transformPtr()), 1);
  group->m_PositionMode = CinemachineTargetGroup::PositionMode::GroupAverage;
  Player::Step();
  // Weighted mean: (1 * 0 + 3 * 4) / 4 = 3.
  ExpectNear(go->transform()->position(), {3, 0, 0});
  group->m_PositionMode = CinemachineTargetGroup::PositionMode::GroupCenter;
  Player::Step();
  // The center is the middle of the members' extent, (0 + 4) / 2 = 2; the weights 1 and 3 do not
  // pull it.
  ExpectNear(go->transform()->position(), {2, 0, 0});
  // Disabled, the group stays where events put it.
  group->set_enabled(false);
  go->transform()->set_position({-7, 0, 0});
  Player::Step();
  ExpectNear(go->transform()->position(), {-7, 0, 0});
  group->RemoveMember(a->transformPtr());
  // RemoveMember took a, and clearing the public list takes b, after which the group counts as
  // empty.
  group->m_Targets.clear();
  EXPECT_TRUE(group->IsEmpty());
}

TEST(CinemachineSmoothPath, PassesThroughItsWaypoints) {
  auto go = GameObject::Create("Path");
  go->transform()->set_position({0, 1, 0});
  auto path = go->AddComponent<CinemachineSmoothPath>();
  // Waypoints are in the path object's local space, so the evaluated points below come out one
  // unit higher, by the object's y of 1.
  path->m_Waypoints = {{{0, 0, 0}, 0}, {{10, 0, 0}, 0}, {{10, 0, 10}, 0}};
  // Path units count waypoints from zero: three on an open path give a highest position of 2.
  EXPECT_FLOAT_EQ(path->MaxPos(), 2);
  ExpectNear(path->EvaluatePositionAtUnit(1), {10, 1, 0});
  ExpectNear(path->EvaluatePositionAtUnit(2), {10, 1, 10});
  ExpectNear(path->EvaluatePositionAtUnit(9), {10, 1, 10});  // clamped
  // Moved waypoints take effect at once.
  path->m_Waypoints[1].position = {20, 0, 0};
  path->InvalidateDistanceCache();
  ExpectNear(path->EvaluatePositionAtUnit(1), {20, 1, 0});

  Rig rig;
  CinemachineVirtualCamera* v = rig.Vcam("Dolly", 10, {});
  auto* dolly = v->AddCinemachineComponent<CinemachineTrackedDolly>();
  dolly->m_Path = path;
  // Position 2 is the last waypoint, which the move of waypoint 1 left alone. The dolly stage
  // overrides the camera's own place at the origin.
  dolly->m_PathPosition = 2;
  Player::Step();
  ExpectNear(rig.camera->transformPtr()->position(), {10, 1, 10});
}

#include "engine/serialization/PrefabFile.h"

// A camera's authored noise stage comes with it from content, as its pipeline does; one authored
// without a noise stage has none.
TEST(CinemachineVirtualCamera, AuthoredNoiseStageComesFromContent) {
  // Two cameras that differ just in the m_Noise block, so the presence of the stage can be laid to
  // that block alone.
  const char* text = R"({"root": {"id": 1, "name": "Cams", "children": [
      {"id": 2, "name": "Shaky", "components": [{"type": "CinemachineVirtualCamera", "fields": {
          "m_Noise": {"m_AmplitudeGain": 0.5, "m_FrequencyGain": 2, "m_NoiseProfile": "Handheld"}}}]},
      {"id": 3, "name": "Still", "components": [{"type": "CinemachineVirtualCamera"}]}]}})";
  auto loaded = PrefabFile::Parse(text, "Cams.json");
  ASSERT_TRUE(loaded.prefab);
  ASSERT_TRUE(loaded.report.ok()) << loaded.report.errors.front();
  // The streamed front() is evaluated only when the check fails, that is when the list has an
  // entry, so it never touches an empty vector.
  EXPECT_TRUE(loaded.report.warnings.empty()) << loaded.report.warnings.front();
  // The checks run on an instance, so the authored stage must survive cloning as well as parsing.
  const auto cams = Object::Instantiate(Ref<GameObject>(loaded.prefab.get()));
  const auto shaky = cams->transform()->Find("Shaky")->gameObject()->GetComponent<CinemachineVirtualCamera>();
  const auto still = cams->transform()->Find("Still")->gameObject()->GetComponent<CinemachineVirtualCamera>();

  auto* noise = shaky->GetCinemachineComponent<CinemachineBasicMultiChannelPerlin>();
  ASSERT_NE(noise, nullptr);
  EXPECT_FLOAT_EQ(noise->m_AmplitudeGain, 0.5f);
  EXPECT_FLOAT_EQ(noise->m_FrequencyGain, 2.0f);
  EXPECT_EQ(noise->m_NoiseProfile, "Handheld");
  // Looking up by stage and by type must lead to the same component.
  EXPECT_EQ(shaky->GetCinemachineComponent(Stage::Noise), noise);
  EXPECT_EQ(still->GetCinemachineComponent<CinemachineBasicMultiChannelPerlin>(), nullptr);
  // The stage is the camera's: removed by code, it stays removed.
  shaky->DestroyCinemachineComponent<CinemachineBasicMultiChannelPerlin>();
  // The lookup must not bring the stage back from the authored data.
  EXPECT_EQ(shaky->GetCinemachineComponent<CinemachineBasicMultiChannelPerlin>(), nullptr);
}
