/*
 * Owns the table of scenes with their root objects, and loads, unloads and switches between them.
 * A Scene value is a bare handle looked up at each call, so it reads as invalid once its scene is
 * gone. Direct loads run at once, while asynchronous requests wait in a queue from which
 * ProcessPending takes at most one per frame. A separate scene for kept objects is made on demand
 * and left out of counting, activation and the unloading done by a Single load.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneManagerReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace engine {

using detail::world;

namespace {
const std::string kEmpty;

// Gives null for an unknown handle. The pointer is good only until the scene is erased, so code
// that runs callbacks looks it up again afterwards.
detail::SceneData* Data(int handle) {
  auto& scenes = world().scenes;
  auto it = scenes.find(handle);
  return it == scenes.end() ? nullptr : &it->second;
}

// Makes a loaded scene named Main when no scene is active or the active handle has gone stale, so
// callers get a usable handle.
int EnsureActive() {
  auto& w = world();
  if (w.activeScene == 0 || !Data(w.activeScene)) {
    const int h = w.nextSceneHandle++;
    w.scenes[h] = detail::SceneData{h, "Main", "Main", 0, true, {}};
    w.activeScene = h;
  }
  return w.activeScene;
}

struct Pending {
  std::shared_ptr<AsyncOperation> op;
  std::string name;
  LoadSceneMode mode;
  int unloadHandle;  // 0 for a load
  int64_t frame;     // frame the request was made
};

struct SceneState {
  SceneManager::SceneSource source;
  std::function<bool(const std::string&)> exists;
  Event<Scene, LoadSceneMode> loaded;
  Event<Scene> unloaded;
  Event<Scene, Scene> activeChanged;
  std::vector<Pending> pending;
};

// Allocated once and never deleted, so it stays usable while other statics are destroyed.
SceneState& state() {
  static SceneState* s = new SceneState();
  return *s;
}

// A root whose hide flags hold DontSave belongs to no saved scene: it outlives the scene and is moved
// to the scene of kept objects.
bool KeptByHideFlags(const GameObject* go) {
  // All the bits must be set, not just one. DontSave is 52 (4 + 16 + 32), so HideAndDontSave, 61,
  // matches because 61 & 52 is 52, while DontSaveInEditor alone leaves 4 and does not.
  const auto dontSave = static_cast<int32_t>(HideFlags::DontSave);
  return (static_cast<int32_t>(go->hideFlags()) & dontSave) == dontSave;
}

void DestroySceneObjects(detail::SceneData& d) {
  // Works on a copy, since destroy callbacks and moves may change the scene's root list during the
  // loop.
  const auto roots = d.roots;
  d.roots.clear();
  for (GameObject* go : roots) {
    if (!go || !go->alive()) continue;
    if (KeptByHideFlags(go) && d.handle != world().keptScene) {
      SceneManager::MoveGameObjectToScene(go, SceneManager::DontDestroyOnLoadScene());
      continue;
    }
    PlayerLoop::DestroyNow(go);
  }
}

void Unload(int handle) {
  detail::SceneData* d = Data(handle);
  if (!d) return;
  // Objects go while the scene's record still exists, so their callbacks can still query it. The
  // record is erased before the unloaded event, whose listeners therefore get a handle that is no
  // longer valid and has an empty name.
  DestroySceneObjects(*d);
  const Scene scene{handle};
  world().scenes.erase(handle);
  if (world().activeScene == handle) {
    // Falls back to the first other scene that is not the kept one, without raising
    // activeSceneChanged. If there is none, 0 stays and EnsureActive makes a scene at the next
    // ask.
    world().activeScene = 0;
    for (auto& [h, s] : world().scenes)
      if (h != world().keptScene) {
        world().activeScene = h;
        break;
      }
  }
  state().unloaded.Invoke(scene);
}

Scene LoadNow(const std::string& name, LoadSceneMode mode) {
  auto& st = state();
  auto& w = world();
  if (mode == LoadSceneMode::Single) {
    // Handles are gathered first because Unload erases from the table being walked.
    std::vector<int> handles;
    for (auto& [h, s] : w.scenes)
      if (h != w.keptScene) handles.push_back(h);
    for (int h : handles) Unload(h);
  }
  const int h = w.nextSceneHandle++;
  w.scenes[h] = detail::SceneData{h, name, name, -1, false, {}};
  const Scene scene{h};
  // Read after the unloads, so once a Single load has removed every ordinary scene this handle is
  // 0 and listeners get an invalid previous scene.
  const Scene previousActive{w.activeScene};
  // Objects created while the scene is filled belong to it.
  const int restore = w.activeScene;
  w.activeScene = h;
  bool ok = false;
  try {
    ok = st.source && st.source(name, scene);
  } catch (...) {
    Player::ReportException(std::current_exception());
  }
  // An additive load hands the active role back, unless there was no active scene or the source
  // callback unloaded it; then the new scene stays active.
  if (mode == LoadSceneMode::Additive && restore && Data(restore)) w.activeScene = restore;
  // Looked up again, since the source may have unloaded the scene it was filling. The scene counts
  // as loaded even when the source failed: the error is logged and the events below still fire.
  if (detail::SceneData* d = Data(h)) d->loaded = true;
  if (!ok) Debug::LogError("Scene '" + name + "' could not be loaded from content.");
  Time::state().levelLoadTime = Time::state().time;
  if (mode == LoadSceneMode::Single && previousActive.handle != h) st.activeChanged.Invoke(previousActive, scene);
  st.loaded.Invoke(scene, mode);
  return scene;
}
}  // namespace

bool Scene::IsValid() const { return Data(handle) != nullptr; }
bool Scene::isLoaded() const {
  auto* d = Data(handle);
  return d && d->loaded;
}
const std::string& Scene::name() const {
  auto* d = Data(handle);
  // The reference points into the scene's record, so a caller that may unload the scene must copy
  // the name first.
  return d ? d->name : kEmpty;
}
const std::string& Scene::path() const {
  auto* d = Data(handle);
  return d ? d->path : kEmpty;
}
int Scene::buildIndex() const {
  auto* d = Data(handle);
  return d ? d->buildIndex : -1;
}
int Scene::rootCount() const {
  auto* d = Data(handle);
  return d ? static_cast<int>(d->roots.size()) : 0;
}
// Skips null and destroyed entries, so the result can be shorter than rootCount(), which counts
// the raw list.
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> out;
  if (auto* d = Data(handle))
    for (GameObject* go : d->roots)
      if (go && go->alive()) out.emplace_back(go);
  return out;
}

void AsyncOperation::Complete() {
  // Makes completion happen once. Progress and the done flag are set before the event, so
  // listeners see a finished operation.
  if (isDone_) return;
  progress_ = 1.0f;
  isDone_ = true;
  completed.Invoke(this);
}

void SceneManager::SetSceneSource(SceneSource source) { state().source = std::move(source); }
void SceneManager::SetSceneExists(std::function<bool(const std::string&)> exists) {
  state().exists = std::move(exists);
}
// Without an exists callback this answers false, whereas LoadSceneAsync then skips its check and
// queues the load.
bool SceneManager::HasScene(const std::string& name) { return state().exists && state().exists(name); }

Scene SceneManager::GetActiveScene() { return Scene{EnsureActive()}; }

bool SceneManager::SetActiveScene(Scene scene) {
  auto* d = Data(scene.handle);
  // Refuses a missing scene, one still being filled, and the scene of kept objects. Choosing the
  // scene that is already active succeeds without an event.
  if (!d || !d->loaded || scene.handle == world().keptScene) return false;
  const Scene old{world().activeScene};
  world().activeScene = scene.handle;
  if (old.handle != scene.handle) state().activeChanged.Invoke(old, scene);
  return true;
}

Scene SceneManager::CreateScene(const std::string& name) {
  for (auto& [h, s] : world().scenes)
    if (s.name == name) throw std::invalid_argument("A scene named '" + name + "' already exists");
  const int h = world().nextSceneHandle++;
  world().scenes[h] = detail::SceneData{h, name, "", -1, true, {}};
  // The new scene does not become active. If no scene is active yet, a Main scene is made beside
  // it.
  EnsureActive();
  return Scene{h};
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  for (auto& [h, s] : world().scenes)
    if (s.name == name) return Scene{h};
  return {};
}

int SceneManager::sceneCount() {
  EnsureActive();
  int n = 0;
  for (auto& [h, s] : world().scenes)
    if (h != world().keptScene) ++n;
  return n;
}

// Counts in the same order and with the same exclusion as sceneCount(), so indexes run from 0 to
// sceneCount() - 1. A negative index never matches and ends in the exception.
Scene SceneManager::GetSceneAt(int index) {
  EnsureActive();
  int i = 0;
  for (auto& [h, s] : world().scenes) {
    if (h == world().keptScene) continue;
    if (i++ == index) return Scene{h};
  }
  throw std::out_of_range("Index out of range: scene " + std::to_string(index));
}

Scene SceneManager::DontDestroyOnLoadScene() {
  auto& w = world();
  if (w.keptScene == 0) {
    const int h = w.nextSceneHandle++;
    w.scenes[h] = detail::SceneData{h, "DontDestroyOnLoad", "", -1, true, {}};
    w.keptScene = h;
  }
  return Scene{w.keptScene};
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  // A copy: the name may belong to a scene this load unloads.
  const std::string target = name;
  LoadNow(target, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  // As the engine refuses a scene that is not in the build, a scene the content lacks gives no operation.
  if (state().exists && !state().exists(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the content.");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The frame number holds the load back to a later frame, so the caller has time to attach to the
  // operation.
  state().pending.push_back({op, name, mode, 0, Time::state().frameCount});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  if (!scene.IsValid() || scene.handle == world().keptScene) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  // A nonzero handle marks this as an unload; ProcessPending then ignores the name and mode.
  state().pending.push_back({op, scene.name(), LoadSceneMode::Additive, scene.handle, Time::state().frameCount});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
  if (!go || !go->alive() || go->isAsset()) return;
  if (go->Parent()) throw std::invalid_argument("Gameobject is not a root in a scene");
  auto* d = Data(scene.handle);
  if (!d) throw std::invalid_argument("Scene is invalid");
  // Must precede assign: RemoveRoot finds the old list through the object's scene handle, which
  // assign overwrites. In the other order the old scene would keep a pointer to the object.
  RemoveRoot(go);
  // Each object stores its own scene handle, so the whole hierarchy is walked. Only the root joins
  // the scene's list.
  std::function<void(GameObject*)> assign = [&](GameObject* g) {
    g->SetSceneHandle(scene.handle);
    for (Transform* c : g->transformPtr()->children()) assign(c->gameObjectPtr());
  };
  assign(go);
  d->roots.push_back(go);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return state().loaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return state().unloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return state().activeChanged; }

void SceneManager::AddRoot(GameObject* go, int sceneHandle) {
  if (go->isAsset()) return;
  if (auto* d = Data(sceneHandle))
    if (std::find(d->roots.begin(), d->roots.end(), go) == d->roots.end()) d->roots.push_back(go);
}

void SceneManager::RemoveRoot(GameObject* go) {
  if (auto* d = Data(go->sceneHandle())) std::erase(d->roots, go);
}

std::vector<GameObject*>& SceneManager::RootList(Scene scene) {
  static std::vector<GameObject*> none;
  auto* d = Data(scene.handle);
  return d ? d->roots : none;
}

void SceneManager::ProcessPending() {
  auto& st = state();
  if (st.pending.empty()) return;
  // A request made in an earlier frame completes now, one at a time, in request order.
  const int64_t frame = Time::state().frameCount;
  std::vector<Pending> ready;
  std::vector<Pending> keep;
  bool tookOne = false;
  for (auto& p : st.pending) {
    // Two loads requested in frame 5 run in frames 6 and 7. A request whose activation is held
    // back does not block those behind it.
    if (!tookOne && p.frame < frame && p.op->allowSceneActivation()) {
      ready.push_back(std::move(p));
      tookOne = true;
    } else {
      // A held request shows 0.9 until activation is allowed.
      if (p.frame < frame && !p.op->allowSceneActivation()) p.op->SetProgress(0.9f);
      keep.push_back(std::move(p));
    }
  }
  // Stored before any load runs, so requests made by scene callbacks join the new list instead of
  // being overwritten.
  st.pending = std::move(keep);
  for (auto& p : ready) {
    if (p.unloadHandle)
      Unload(p.unloadHandle);
    else
      LoadNow(p.name, p.mode);
    // Completes after the scene's own events. If the scene to unload is already gone, Unload does
    // nothing and the operation still completes.
    p.op->Complete();
  }
}

// Drops queued operations without completing them and clears the listeners. The scenes themselves
// and the source and exists callbacks stay.
void SceneManagerReset::ResetForTests() {
  auto& s = state();
  s.pending.clear();
  s.loaded.Clear();
  s.unloaded.Clear();
  s.activeChanged.Clear();
  // The scene a fresh process starts in is the active one again (made at the next ask if none).
  auto& w = world();
  w.activeScene = 0;
  for (const auto& [handle, scene] : w.scenes)
    if (scene.name == "Main" && scene.loaded && handle != w.keptScene) {
      w.activeScene = handle;
      break;
    }
}

}  // namespace engine
