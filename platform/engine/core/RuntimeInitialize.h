#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The phases of the application's start-up in which registered methods run, numbered as the engine
// numbers them. The runner (or a test) plays the start-up: SubsystemRegistration,
// AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad, then the first scene loads, then
// AfterSceneLoad.
enum class RuntimeInitializeLoadType {
  AfterSceneLoad = 0,
  BeforeSceneLoad = 1,
  AfterAssembliesLoaded = 2,
  BeforeSplashScreen = 3,
  SubsystemRegistration = 4,
};

// The runtime-initialisation hook: static methods the game registers (when its library loads) to be
// called once when the application starts, in a given phase.
class RuntimeInitialize {
 public:
  struct Method {
    RuntimeInitializeLoadType phase;
    std::string name;
    std::function<void()> fn;
  };

  // Registers a method; returns true (for registration at load time).
  static bool Register(RuntimeInitializeLoadType phase, std::string name, std::function<void()> fn);
  // Runs the phase's methods in registration order, each once per process: a method already run is
  // skipped. An exception that escapes a method is logged and the next method runs.
  static void Run(RuntimeInitializeLoadType phase);
  // The phases before the first scene, in order; then the caller loads the first scene and runs
  // AfterSceneLoad.
  static void RunBeforeFirstScene();
  static const std::vector<Method>& Methods();
  // Whether the named method has run.
  static bool HasRun(const std::string& name);
  // Every registered method not yet run, as in a fresh process.
  static void ResetForTests();
};

}  // namespace engine

// Registers a static method at load time of the library that defines it:
// ENGINE_RUNTIME_INITIALIZE(MyType::Bootstrap, BeforeSceneLoad).
#define ENGINE_RUNTIME_INITIALIZE_CAT2(a, b) a##b
#define ENGINE_RUNTIME_INITIALIZE_CAT(a, b) ENGINE_RUNTIME_INITIALIZE_CAT2(a, b)
#define ENGINE_RUNTIME_INITIALIZE(FN, PHASE)                                                          \
  namespace {                                                                                         \
  [[maybe_unused]] const bool ENGINE_RUNTIME_INITIALIZE_CAT(engineRuntimeInit_, __LINE__) =          \
      ::engine::RuntimeInitialize::Register(::engine::RuntimeInitializeLoadType::PHASE, #FN, [] { FN(); }); \
  }
