/*
 * Keeps a process-wide list of start-up methods and runs those of a requested phase in
 * registration order. A parallel list of flags remembers which have run, so repeating a phase
 * calls only what is new.
 */
#include "engine/core/RuntimeInitialize.h"

#include <algorithm>

#include "engine/core/Player.h"

namespace engine {

namespace {

// Both lists share one index: ran[i] belongs to methods[i], so they must grow together.
struct Registry {
  std::vector<RuntimeInitialize::Method> methods;
  std::vector<bool> ran;
};

// Outlives static destruction; filled while libraries load, before main.
Registry& registry() {
  static auto* r = new Registry();
  return *r;
}

}  // namespace

bool RuntimeInitialize::Register(RuntimeInitializeLoadType phase, std::string name, std::function<void()> fn) {
  auto& r = registry();
  r.methods.push_back({phase, std::move(name), std::move(fn)});
  r.ran.push_back(false);
  return true;
}

void RuntimeInitialize::Run(RuntimeInitializeLoadType phase) {
  auto& r = registry();
  for (size_t i = 0; i < r.methods.size(); ++i) {
    if (r.methods[i].phase != phase || r.ran[i]) continue;
    // Set before the call, so a nested Run of the same phase skips this method.
    r.ran[i] = true;
    // Copied because the method may register others, and a growing vector would move the stored
    // function while it runs.
    const auto fn = r.methods[i].fn;
    Player::Guard(fn);
  }
}

void RuntimeInitialize::RunBeforeFirstScene() {
  Run(RuntimeInitializeLoadType::SubsystemRegistration);
  Run(RuntimeInitializeLoadType::AfterAssembliesLoaded);
  Run(RuntimeInitializeLoadType::BeforeSplashScreen);
  Run(RuntimeInitializeLoadType::BeforeSceneLoad);
}

void RuntimeInitialize::ResetForTests() {
  auto& r = registry();
  r.ran.assign(r.ran.size(), false);
}

const std::vector<RuntimeInitialize::Method>& RuntimeInitialize::Methods() { return registry().methods; }

bool RuntimeInitialize::HasRun(const std::string& name) {
  const auto& r = registry();
  for (size_t i = 0; i < r.methods.size(); ++i)
    if (r.methods[i].name == name && r.ran[i]) return true;
  return false;
}

}  // namespace engine
