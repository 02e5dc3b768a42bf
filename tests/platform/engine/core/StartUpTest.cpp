// The application's start-up as the engine plays it: the runtime-initialisation hook's phases, objects
// whose hide flags keep them out of the scenes, and awaiting an engine operation from a task.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "task/Task.h"

namespace {

using namespace engine;

// A function-local static is built on first use, so it is ready whichever start-up code calls it
// first.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void First() { Calls().push_back("first"); }
void Throws() {
  // Recorded before the throw, so the list shows that the method was reached.
  Calls().push_back("throws");
  throw std::runtime_error("start-up method failed");
}
void Second() { Calls().push_back("second"); }
void Late() { Calls().push_back("late"); }

}  // namespace

// Registered as the game registers its own: at load time. (The game's boot entry is a
// BeforeSceneLoad method, which these tests never run.)
ENGINE_RUNTIME_INITIALIZE(First, SubsystemRegistration)
ENGINE_RUNTIME_INITIALIZE(Throws, SubsystemRegistration)
ENGINE_RUNTIME_INITIALIZE(Second, SubsystemRegistration)
ENGINE_RUNTIME_INITIALIZE(Late, AfterSceneLoad)

namespace {

TEST(RuntimeInitializeTest, APhaseRunsItsMethodsOnceInOrderAndAFailureDoesNotStopTheOthers) {
  Calls().clear();
  RuntimeInitialize::Run(RuntimeInitializeLoadType::SubsystemRegistration);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "throws", "second"}));
  EXPECT_TRUE(Debug::Contains(LogType::Exception, "start-up method failed"));
  EXPECT_TRUE(RuntimeInitialize::HasRun("Second"));
  EXPECT_FALSE(RuntimeInitialize::HasRun("Late"));

  // Running a phase again adds nothing, and the method that threw is not retried either. Late
  // appears once although its phase is asked for twice.
  RuntimeInitialize::Run(RuntimeInitializeLoadType::SubsystemRegistration);
  RuntimeInitialize::Run(RuntimeInitializeLoadType::AfterSceneLoad);
  RuntimeInitialize::Run(RuntimeInitializeLoadType::AfterSceneLoad);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "throws", "second", "late"}));
}

TEST(HideFlagsTest, ARootThatIsNotSavedOutlivesSingleLoadsAndAPlainOneDoesNot) {
  auto hidden = GameObject::Create("Hidden");
  hidden->set_hideFlags(HideFlags::HideAndDontSave);
  auto notSaved = GameObject::Create("NotSaved");
  notSaved->set_hideFlags(HideFlags::DontSave);
  auto onlyHidden = GameObject::Create("OnlyHidden");
  onlyHidden->set_hideFlags(HideFlags::HideInHierarchy);
  auto plain = GameObject::Create("Plain");
  SceneManager::LoadScene("Next");
  // The second load shows that the kept roots survive more than the first change of scene.
  SceneManager::LoadScene("Next");
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(notSaved);
  EXPECT_FALSE(onlyHidden);
  EXPECT_FALSE(plain);
  // A root with a DontSave flag lives in the scene that single loads leave alone. HideInHierarchy
  // by itself does not give that protection.
  EXPECT_EQ(hidden->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST(AsyncOperationAwaitTest, ATaskAwaitsAResourcesLoad) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const auto root = std::filesystem::path(testing::TempDir()) / ("orvane-startup-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "resources");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load begins.
  std::ofstream(root / "resources" / "Note.txt") << "hello";
  Application::SetDataPath(root);
  bool loaded = false;
  // The coroutine reaches loaded through the lambda's captures, so both the lambda and the flag
  // must outlive the task. Calling a temporary lambda here would leave it with dangling captures.
  auto load = [&]() -> task::Task<void> {
    std::shared_ptr<ResourceRequest> request = Resources::LoadAsync("Note");
    co_await request;
    loaded = request->isDone() && request->asset();
  };
  const auto task = load();
  // The task is suspended on the request; the next frame completes the load and resumes it.
  EXPECT_FALSE(task.IsCompleted());
  Player::Step();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(loaded);
  std::filesystem::remove_all(root);
}

}  // namespace
