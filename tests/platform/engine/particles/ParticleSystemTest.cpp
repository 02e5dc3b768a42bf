/*
 * Runs particle systems through the engine's player loop and checks emission, ageing, collisions,
 * stop actions and loading from prefabs. A test sets up its modules, calls Play, and advances time
 * with Player::Step at 10 frames per second, so a step is 0.1 s and the expected counts follow
 * from that. The module objects such as main() and emission() act on the system they came from, so
 * setting a value on the returned object changes the system. Frame numbers, the recorded
 * operations and the world collision query are static state shared between systems.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

// Keeps the frame of each stop callback and the other object of each collision, so tests can check
// when a message came and how often. The object pointers are not owned.
struct StopListener : MonoBehaviour {
  std::vector<int> stoppedAt;
  std::vector<GameObject*> hits;
  void OnParticleSystemStopped() override { stoppedAt.push_back(Time::frameCount()); }
  void OnParticleCollision(GameObject* other) override { hits.push_back(other); }
};

// A system that does not play on its own, with bursts only.
Ref<ParticleSystem> MakeSystem(const std::string& name = "Effect") {
  // Ten frames per second makes a step 0.1 s, which the step counts in the tests rely on.
  Player::SetFrameRate(10);
  auto go = GameObject::Create(name);
  // The object stays inactive while the system is set up, so that it does not wake and start
  // playing before playOnAwake is turned off. Activating it comes last for the same reason.
  go->SetActive(false);
  auto ps = go->AddComponent<ParticleSystem>();
  auto main = ps->main();
  main.set_playOnAwake(false);
  main.set_loop(false);
  main.set_duration(1.0f);
  main.set_startLifetime(0.5f);
  main.set_startSpeed(0.0f);
  ps->emission().set_rateOverTime(0.0f);
  go->SetActive(true);
  return ps;
}

// The record is shared by all systems, so it is filtered by instance ID, keeping the order in
// which the operations happened.
std::vector<std::string> Operations(int32_t systemId) {
  std::vector<std::string> ops;
  for (const auto& c : ParticleSystem::Recorded())
    if (c.systemId == systemId) ops.push_back(c.operation);
  return ops;
}

}  // namespace

TEST(ParticleSystem, ANonLoopingSystemFinishesWhenItsLastParticleDiesAndReportsIt) {
  auto ps = MakeSystem();
  auto listener = ps->gameObject()->AddComponent<StopListener>();
  ps->main().set_stopAction(ParticleSystemStopAction::Callback);
  // The second burst starts at 0.8 s and its particles live for 0.5 s, so they outlast the
  // duration of 1 s. That separates the end of emission from the end of the system.
  ps->emission().SetBursts(std::vector<ParticleBurst>{ParticleBurst(0.0f, 5), ParticleBurst(0.8f, 3)});
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Player::Step(1);
  EXPECT_EQ(ps->particleCount(), 5);
  Player::Step(5);  // t = 0.6: the first burst died at 0.5 s
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  Player::Step(3);  // t = 0.9: the second burst
  EXPECT_EQ(ps->particleCount(), 3);
  Player::Step(2);  // t = 1.1: emission over, particles still live
  // The system still counts as playing while particles live, although isEmitting is already false.
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(listener->stoppedAt.empty());
  Player::Step(3);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FLOAT_EQ(ps->time(), 1.0f);  // kept after the end, as the pool's test relies on
  ASSERT_EQ(listener->stoppedAt.size(), 1u);
  // The steps add up to 1 + 5 + 3 + 2 + 3 = 14, so the callback comes in the last frame stepped
  // and not when emission ended.
  EXPECT_EQ(listener->stoppedAt[0], 14);
  // Ending by itself is recorded as "Finished"; no "Stop" appears because nobody called it.
  EXPECT_EQ(Operations(ps->GetInstanceID()), (std::vector<std::string>{"Play", "Finished"}));
  EXPECT_EQ(ParticleSystem::Recorded().back().frame, 14);
}

TEST(ParticleSystem, StopLetsParticlesRunOutAndStopAndClearEndsAtOnce) {
  auto ps = MakeSystem();
  ps->main().set_loop(true);
  ps->emission().set_rateOverTime(20.0f);
  ps->Play();
  Player::Step(3);
  // 20 particles per second for 0.3 s gives 6, and none has reached its lifetime of 0.5 s yet.
  EXPECT_EQ(ps->particleCount(), 6);
  // Without arguments, Stop ends emission but leaves the live particles. Five more steps cover the
  // 0.5 s that the youngest can still live.
  ps->Stop();
  EXPECT_TRUE(ps->isPlaying());
  Player::Step(5);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  Player::Step(2);
  EXPECT_GT(ps->particleCount(), 0);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, PlayStopPauseAndClearReachChildSystems) {
  auto root = MakeSystem("Root");
  auto child = MakeSystem("Child");
  // Play, Pause, Clear and Stop pass down the transform hierarchy, so parenting has to come before
  // root->Play().
  child->transform()->SetParent(root->transform());
  child->emission().SetBursts(std::vector<ParticleBurst>{ParticleBurst(0.0f, 2)});
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  Player::Step(1);
  root->Pause();
  EXPECT_TRUE(child->isPaused());
  EXPECT_FALSE(child->isPlaying());
  Player::Step(10);
  EXPECT_EQ(child->particleCount(), 2);  // paused particles do not age
  // Passing false limits the call to the root's own particles; the default below reaches the child
  // as well.
  root->Clear(false);
  EXPECT_EQ(child->particleCount(), 2);
  root->Clear();
  EXPECT_EQ(child->particleCount(), 0);
  root->Play();
  root->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(root->IsAlive());
}

TEST(ParticleSystem, BurstsCountsRepeatsAndTheParticleLimit) {
  auto ps = MakeSystem();
  ParticleBurst repeat(0.0f, 2);
  repeat.set_cycleCount(3);
  repeat.set_repeatInterval(0.25f);
  ps->emission().SetBursts(std::vector<ParticleBurst>{repeat, ParticleBurst(0.1f, 1)});
  ps->main().set_maxParticles(6);
  // A lifetime of 5 s keeps particles from dying during the 1 s run, so the count shows what was
  // emitted.
  ps->main().set_startLifetime(5.0f);
  // GetBursts fills the buffer it is given and returns the number written, so the buffer is sized
  // from burstCount first.
  std::vector<ParticleBurst> read(ps->emission().burstCount());
  ASSERT_EQ(ps->emission().GetBursts(read), 2);
  EXPECT_EQ(read[0].cycleCount(), 3);
  EXPECT_EQ(read[1].minCount(), 1);
  EXPECT_THROW(ps->emission().GetBurst(2), std::out_of_range);
  ps->Play();
  Player::Step(10);
  EXPECT_EQ(ps->particleCount(), 6);  // 2 + 1 + 2 + 2 = 7, limited to 6
}

TEST(ParticleSystem, RateOverTimeAndGravityMoveParticles) {
  auto ps = MakeSystem();
  ps->main().set_loop(true);
  ps->main().set_startLifetime(10.0f);
  ps->main().set_startSpeed(1.0f);
  ps->main().set_gravityModifier(1.0f);
  // In world space the reported positions include the transform's height of 10.
  ps->main().set_simulationSpace(ParticleSystemSimulationSpace::World);
  ps->transform()->set_position(Vector3(0, 10, 0));
  ps->emission().set_rateOverTime(10.0f);
  ps->Play();
  Player::Step(1);
  ASSERT_EQ(ps->particleCount(), 1);
  Player::Step(1);
  std::vector<ParticleSystem::Particle> buf(8);
  // The second step moves the first particle before it emits the next one, so buf[1] is still at
  // the emitter.
  ASSERT_EQ(ps->GetParticles(buf), 2);
  // One step of 0.1 s: speed 1 forward, then gravity.
  EXPECT_NEAR(buf[0].position().z, 0.1f, 1e-5f);
  // Velocity changes first, by -9.81 * 0.1 = -0.981, and the new velocity then moves the particle
  // by -0.0981. Moving before adding gravity would leave y at 10.
  EXPECT_NEAR(buf[0].velocity().y, -0.981f, 1e-5f);
  EXPECT_NEAR(buf[0].position().y, 10.0f - 0.0981f, 1e-5f);
  EXPECT_EQ(buf[1].position(), Vector3(0, 10, 0));
}

TEST(ParticleSystem, SetParticlesReplacesTheLiveParticlesAndDeadOnesGo) {
  auto ps = MakeSystem();
  ps->main().set_loop(true);
  ps->Play();
  std::vector<ParticleSystem::Particle> buf(3);
  for (int i = 0; i < 3; ++i) {
    buf[i].set_position(Vector3(static_cast<float>(i), 0, 0));
    buf[i].set_startLifetime(1.0f);
    // The middle particle is already out of lifetime when it is handed over. It is still counted
    // below and goes in the next step, after which the others keep their order.
    buf[i].set_remainingLifetime(i == 1 ? 0.0f : 1.0f);
  }
  ps->SetParticles(buf, 3);
  EXPECT_EQ(ps->particleCount(), 3);
  Player::Step(1);
  std::vector<ParticleSystem::Particle> out(4);
  ASSERT_EQ(ps->GetParticles(out), 2);
  EXPECT_EQ(out[1].position(), Vector3(2, 0, 0));
  // A count larger than the buffer throws instead of reading past its end.
  EXPECT_THROW(ps->SetParticles(buf, 4), std::out_of_range);
}

TEST(ParticleSystem, ColourOverLifetimeTintsTheCurrentColour) {
  auto ps = MakeSystem();
  Gradient g;
  g.SetKeys({{Color::white(), 0.0f}, {Color::red(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  ParticleSystem::Particle p;
  // Half of the 2 s lifetime is left, so the gradient is read at 0.5. White to red gives (1, 0.5,
  // 0.5) and alpha 0.5, and 0.5 * 255 rounds to 128. The result multiplies the start colour, which
  // is white here.
  p.set_startLifetime(2.0f);
  p.set_remainingLifetime(1.0f);
  p.set_startColor(Color32(255, 255, 255, 255));
  EXPECT_EQ(ps->GetParticleCurrentColor(p), Color32(255, 255, 255, 255));  // module off
  auto col = ps->colorOverLifetime();
  col.set_enabled(true);
  col.set_color(g);
  EXPECT_EQ(ps->GetParticleCurrentColor(p), Color32(255, 128, 128, 128));
  EXPECT_EQ(col.color().gradient().colorKeys().size(), 2u);
  EXPECT_FLOAT_EQ(ps->GetParticleCurrentSize(p), 1.0f);
}

TEST(ParticleSystem, CollisionPlanesBounceParticlesAndReportEventsToBothObjects) {
  auto ps = MakeSystem();
  // Speed 10 moves the particle 1 unit per step, so the wall at 1.5 falls in the middle of the
  // third step.
  ps->main().set_startSpeed(10.0f);
  ps->main().set_startLifetime(2.0f);
  ps->main().set_simulationSpace(ParticleSystemSimulationSpace::World);
  ps->emission().SetBursts(std::vector<ParticleBurst>{ParticleBurst(0.0f, 1)});
  auto floor = GameObject::Create("Wall");
  floor->transform()->set_position(Vector3(0, 0, 1.5f));
  // The plane's normal is the up axis of its transform, and turning it by -90 degrees about x
  // points it at the emitter.
  floor->transform()->set_rotation(Quaternion::Euler(-90, 0, 0));  // faces back along -z
  auto onWall = floor->AddComponent<StopListener>();
  auto onSystem = ps->gameObject()->AddComponent<StopListener>();
  auto coll = ps->collision();
  coll.set_enabled(true);
  coll.AddPlane(floor->transform());
  coll.set_bounce(1.0f);
  coll.set_sendCollisionMessages(true);
  ps->Play();
  Player::Step(1);  // emitted at z = 0
  Player::Step(1);  // z = 1
  EXPECT_TRUE(onSystem->hits.empty());
  Player::Step(1);  // crosses z = 1.5 and bounces
  ASSERT_EQ(onSystem->hits.size(), 1u);
  // Each side receives the other object: the system's listener gets the wall, and the wall's
  // listener gets the system.
  EXPECT_EQ(onSystem->hits[0], floor.get());
  ASSERT_EQ(onWall->hits.size(), 1u);
  EXPECT_EQ(onWall->hits[0], ps->gameObjectPtr());
  std::vector<ParticleCollisionEvent> events;
  ASSERT_EQ(ps->GetCollisionEvents(floor.get(), events), 1);
  EXPECT_NEAR(events[0].intersection().z, 1.5f, 1e-4f);
  EXPECT_NEAR(events[0].normal().z, -1.0f, 1e-5f);
  // The event keeps the velocity from before the bounce, +10, while the particle itself already
  // moves at -10.
  EXPECT_NEAR(events[0].velocity().z, 10.0f, 1e-4f);
  EXPECT_EQ(events[0].colliderComponent(), floor->transform());
  std::vector<ParticleSystem::Particle> buf(1);
  ASSERT_EQ(ps->GetParticles(buf), 1);
  EXPECT_NEAR(buf[0].velocity().z, -10.0f, 1e-4f);
  EXPECT_LT(buf[0].position().z, 1.5f);
  Player::Step(1);
  // Events cover just the latest step. A step without a hit leaves none, so they have to be read
  // before the next one.
  EXPECT_EQ(ps->GetCollisionEvents(floor.get(), events), 0);
}

TEST(ParticleSystem, WorldCollisionsGoThroughTheInstalledQuery) {
  auto ps = MakeSystem();
  ps->main().set_startSpeed(1.0f);
  ps->main().set_simulationSpace(ParticleSystemSimulationSpace::World);
  ps->emission().SetBursts(std::vector<ParticleBurst>{ParticleBurst(0.0f, 1)});
  auto target = GameObject::Create("Target");
  auto coll = ps->collision();
  coll.set_enabled(true);
  coll.set_type(ParticleSystemCollisionType::World);
  int asked = 0;
  // Reports a hit on every call, halfway along the path, so the number of calls shows how often a
  // particle was tested.
  ParticleSystem::SetWorldCollisionQuery([&](const Vector3& from, const Vector3& to, float, ParticleSystem::WorldHit& hit) {
    ++asked;
    hit.point = (from + to) * 0.5f;
    hit.normal = Vector3(0, 0, -1);
    hit.collider = target->transform();
    return true;
  });
  ps->Play();
  Player::Step(2);
  // The first step emits the particle and the second moves it, so there is one path to test after
  // two steps.
  EXPECT_EQ(asked, 1);
  std::vector<ParticleCollisionEvent> events;
  EXPECT_EQ(ps->GetCollisionEvents(target.get(), events), 1);
  // The query is static and holds references to this test's locals, so it must be removed before
  // they go out of scope.
  ParticleSystem::SetWorldCollisionQuery(nullptr);
}

TEST(ParticleSystem, StopActionsDisableOrDestroyTheObject) {
  auto a = MakeSystem("A");
  a->main().set_stopAction(ParticleSystemStopAction::Disable);
  auto b = MakeSystem("B");
  b->main().set_stopAction(ParticleSystemStopAction::Destroy);
  a->Play();
  b->Play();
  // The duration is 1 s and nothing is emitted, so 12 steps run past the end of both systems.
  Player::Step(12);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // The Ref tests false once its object is destroyed, even though b itself was not reset.
  EXPECT_FALSE(b);
}

TEST(ParticleSystem, PlayOnAwakeAndInstantiateCopyTheSettingsWithPlanesRemapped) {
  Player::SetFrameRate(10);
  auto prefab = GameObject::CreateAsset("Spark");
  auto plane = GameObject::CreateAsset("Plane", prefab.get());
  auto ps = prefab->AddComponent<ParticleSystem>();
  ps->main().set_loop(false);
  ps->main().set_simulationSpeed(2.0f);
  ps->emission().set_rateOverTime(0.0f);
  ps->emission().SetBursts(std::vector<ParticleBurst>{ParticleBurst(0.0f, 4)});
  // The plane is a child of the prefab, so the clone must point to its own copy of that child.
  // Keeping the original reference would make it collide with the prefab's plane.
  ps->collision().AddPlane(plane->transform());
  auto clone = Object::Instantiate(Ref<GameObject>(prefab.get()));
  auto cps = clone->GetComponent<ParticleSystem>();
  ASSERT_TRUE(cps);
  EXPECT_FLOAT_EQ(cps->main().simulationSpeed(), 2.0f);
  EXPECT_FALSE(cps->main().loop());
  EXPECT_EQ(cps->emission().burstCount(), 1);
  ASSERT_EQ(cps->collision().planeCount(), 1);
  EXPECT_EQ(cps->collision().GetPlane(0), clone->transform()->GetChild(0));
  EXPECT_TRUE(cps->isPlaying());  // plays on awake
  Player::Step(1);
  EXPECT_EQ(cps->particleCount(), 4);
  // The simulation speed of 2 turns the frame step of 0.1 s into 0.2 s of system time.
  EXPECT_FLOAT_EQ(cps->time(), 0.2f);  // twice the frame step
}

#include "engine/serialization/PrefabFile.h"

TEST(ParticleSystem, LoadsItsModulesFromAPrefabFile) {
  // Enums are written as their numeric values: mode 3 reads back as TwoConstants and stopAction 3
  // as Callback, so renumbering those enums would change what existing files mean. The plane's ref
  // 11 is the id of the Floor child's transform, not of its object.
  const char* text = R"({"root": {"id": 1, "name": "Hit", "components": [{"type": "ParticleSystem", "fields": {
      "main": {"loop": false, "duration": 0.5, "maxParticles": 8, "startLifetime": {"mode": 3, "constantMin": 0.2, "constantMax": 0.4},
               "simulationSpace": 1, "stopAction": 3, "playOnAwake": false},
      "emission": {"rateOverTime": {"constantMax": 0}, "bursts": [{"time": 0, "minCount": 3, "maxCount": 3}]},
      "collision": {"enabled": true, "planes": [{"ref": 11}], "sendCollisionMessages": true},
      "colorOverLifetime": {"enabled": true, "color": {"mode": 1, "gradientMax": {"colorKeys": [{"color": [1, 0, 0], "time": 0}]}}}}}],
    "children": [{"id": 10, "name": "Floor", "transform": {"id": 11}}]}})";
  auto loaded = PrefabFile::Parse(text, "Hit.json");
  ASSERT_TRUE(loaded.prefab);
  // The message after << is evaluated just on failure, so front() is not called on an empty error
  // list.
  ASSERT_TRUE(loaded.report.ok()) << loaded.report.errors.front();
  EXPECT_TRUE(loaded.report.warnings.empty()) << loaded.report.warnings.front();
  auto ps = Object::Instantiate(Ref<GameObject>(loaded.prefab.get()))->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_FALSE(ps->main().loop());
  EXPECT_EQ(ps->main().maxParticles(), 8);
  EXPECT_EQ(ps->main().startLifetime().mode(), ParticleSystemCurveMode::TwoConstants);
  EXPECT_FLOAT_EQ(ps->main().startLifetime().constantMax(), 0.4f);
  EXPECT_EQ(ps->main().stopAction(), ParticleSystemStopAction::Callback);
  EXPECT_EQ(ps->emission().GetBurst(0).minCount(), 3);
  ASSERT_EQ(ps->collision().planeCount(), 1);
  // The reference from the file goes through two mappings, first to the prefab's child and then,
  // on Instantiate, to the child of the new object.
  EXPECT_EQ(ps->collision().GetPlane(0), ps->transform()->GetChild(0));
  EXPECT_EQ(ps->colorOverLifetime().color().gradient().colorKeys()[0].color, Color::red());
  EXPECT_FALSE(ps->isPlaying());
}
