#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "tween/DOTween.h"

namespace testsupport {

void ResetEngine() {
  using namespace engine;
  // What a test left in the scenes goes first, while the clock and the kits are as it left them.
  tween::DOTween::KillAll();
  std::vector<Scene> scenes{SceneManager::DontDestroyOnLoadScene()};
  for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
  for (const Scene& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (const auto& root : scene.GetRootGameObjects())
      if (root) Object::DestroyImmediate(root.get());
  }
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
