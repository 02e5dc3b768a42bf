#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/detail/World.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Graphics.h"
#include "tween/DOTween.h"

namespace testsupport {

// Besides the clock, the frame step, the random stream and the log capture, the count of caught
// exceptions, the cursor and the stand-ins' records of what was asked of them start afresh.
void ResetEngine() {
  using namespace engine;
  // What a test left in the scenes goes first, while the clock and the kits are as it left them.
  // (Read through the objects, not the scenes: asking for a scene would make one on a fresh engine.)
  tween::DOTween::KillAll();
  for (const Ref<GameObject>& go : Object::FindObjectsOfType<GameObject>(true))
    if (go && !go->isAsset() && !go->transform()->parent()) Object::DestroyImmediate(go.get());
  Player::SetFrameRate(60);
  Time::state() = TimeState{};
  Random::InitState(0);
  Debug::ClearCaptured();
  detail::world().exceptions = 0;  // Player::exceptionsCaught counts from the start of the test
  Cursor::set_visible(true);
  Cursor::set_lockState(CursorLockMode::None);
  // The stand-ins' records of what was asked of them.
  AudioSource::ClearRecorded();
  ParticleSystem::ClearRecorded();
  Gizmos::ClearRecorded();
  Graphics::ClearRecords();
}

namespace {

class FreshEngineListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { ResetEngine(); }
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
