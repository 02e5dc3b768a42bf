#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "tween/DOTween.h"

namespace testsupport {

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
