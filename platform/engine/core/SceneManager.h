#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A loading or unloading operation of the engine; completes through the player loop.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return isDone_; }
  float progress() const { return progress_; }
  int priority() const { return priority_; }
  void set_priority(int p) { priority_ = p; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void set_allowSceneActivation(bool v) { allowSceneActivation_ = v; }
  Event<AsyncOperation*> completed;
  // What the task kit awaits: fn runs once when the operation completes (at once when it has).
  bool IsDone() const { return isDone_; }
  void OnCompleted(std::function<void()> fn) {
    if (!fn) return;
    if (isDone_) {
      fn();
      return;
    }
    auto once = std::make_shared<Event<AsyncOperation*>::HandlerId>(0);
    *once = completed.Add([this, once, fn = std::move(fn)](AsyncOperation*) {
      completed.Remove(*once);
      fn();
    });
  }

  // Engine side.
  void SetProgress(float p) { progress_ = p; }
  void Complete();

 private:
  bool isDone_ = false;
  float progress_ = 0.0f;
  int priority_ = 0;
  bool allowSceneActivation_ = true;
};

// Scenes: the active scene, loads and unloads of scenes described in content, and the scene of
// objects kept across loads.
class SceneManager {
 public:
  // Fills a new, empty scene with the objects of the named scene; false when there is no such scene.
  using SceneSource = std::function<bool(const std::string& name, Scene target)>;
  static void SetSceneSource(SceneSource source);
  static void SetSceneExists(std::function<bool(const std::string&)> exists);
  static bool HasScene(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene CreateScene(const std::string& name);
  static Scene GetSceneByName(const std::string& name);
  static Scene GetSceneAt(int index);
  static int sceneCount();
  // The scene that holds objects kept across loads.
  static Scene DontDestroyOnLoadScene();

  // Loads a scene now (the engine completes it in the next frame; here it is at once). Single
  // unloads every other scene except the kept objects' scene.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads a scene through the player loop; the operation completes on a later frame. A scene that
  // the installed scene source does not know gives no operation (null) and an error.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static void MoveGameObjectToScene(GameObject* go, Scene scene);

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();

  // Engine internals.
  static void AddRoot(GameObject* go, int sceneHandle);
  static void RemoveRoot(GameObject* go);
  // A scene's root list in sibling order (engine internal).
  static std::vector<GameObject*>& RootList(Scene scene);
  static void ProcessPending();  // called by the player loop once per frame
};

}  // namespace engine
