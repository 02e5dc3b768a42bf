#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/detail/World.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Graphics.h"
#include "tween/DOTween.h"

namespace testsupport {

namespace {

// The instance ids of the objects the test before made, [first, end); what a suite's set-up made
// between tests stays for the suite's other tests.
int32_t leftFirst = 0;
int32_t leftEnd = 0;
int32_t testFirst = 0;

// Destroys the root objects the test before left behind.
void DestroyLeftovers() {
  using namespace engine;
  for (const Ref<GameObject>& go : Object::FindObjectsOfType<GameObject>(true)) {
    if (!go || go->isAsset() || go->transform()->parent()) continue;
    const int32_t id = go->GetInstanceID();
    if (id >= leftFirst && id < leftEnd) Object::DestroyImmediate(go.get());
  }
}

}  // namespace

// The objects first, while the clock and the kits are as the test left them; then the clock, the
// frame step, the random stream, the log capture, the count of caught exceptions, the cursor, the
// screen's dpi and the stand-ins' records of what was asked of them. (Objects are found through the objects, not the
// scenes: asking for a scene would make one on a fresh engine.)
void ResetEngine() {
  using namespace engine;
  tween::DOTween::KillAll();
  DestroyLeftovers();
  Player::SetFrameRate(60);
  Time::state() = TimeState{};
  Random::InitState(0);
  Debug::ClearCaptured();
  detail::world().exceptions = 0;
  Cursor::set_visible(true);
  Cursor::set_lockState(CursorLockMode::None);
  Screen::SetDpi(96.0f);
  AudioSource::ClearRecorded();
  ParticleSystem::ClearRecorded();
  Gizmos::ClearRecorded();
  Graphics::ClearRecords();
}

namespace {

class FreshEngineListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    ResetEngine();
    testFirst = engine::detail::world().nextInstanceId;
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    leftFirst = testFirst;
    leftEnd = engine::detail::world().nextInstanceId;
  }
};

}  // namespace

int RegisterFreshEngine() {
  static const int registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineListener);
    return 1;
  }();
  return registered;
}

}  // namespace testsupport
