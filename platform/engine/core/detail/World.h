#pragma once
// Engine-internal state shared by the core's implementation files.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Player.h"

namespace engine {
class Object;
class GameObject;
class MonoBehaviour;
}  // namespace engine

namespace engine::detail {

struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int buildIndex = -1;
  bool loaded = true;
  std::vector<GameObject*> roots;
};

struct PendingDestroy {
  std::shared_ptr<Liveness> target;
  double atTime;  // scaled time; 0 destroys at the end of this frame
};

struct Hook {
  int id;
  std::function<void()> fn;
};

struct World {
  // Every object the engine keeps, by instance id (creation order).
  std::map<int32_t, std::shared_ptr<Object>> objects;
  // Objects destroyed this frame; their memory is released at the end of the frame, so raw
  // pointers held by the loop stay valid until then.
  std::vector<std::shared_ptr<Object>> graveyard;
  std::vector<PendingDestroy> destroyQueue;

  std::vector<MonoBehaviour*> updateList, fixedList, lateList, startList;
  std::vector<StartedCoroutine> coroutines;

  std::map<int, SceneData> scenes;
  int activeScene = 0;
  int keptScene = 0;
  int nextSceneHandle = 1;

  std::array<std::vector<Hook>, static_cast<size_t>(Player::Phase::Count)> hooks;
  int nextHookId = 1;

  double frameStep = 1.0 / 60.0;
  bool insideFrame = false;
  int64_t exceptions = 0;
  int32_t nextInstanceId = 1;
};

World& world();

}  // namespace engine::detail

namespace engine {
// The player loop's access to the lifecycle state of components.
class PlayerLoop {
 public:
  static void Register(MonoBehaviour* b);
  static void QueueStart(MonoBehaviour* b);
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void Activate(Component* c);
  static void Deactivate(Component* c);
  // Runs the disable and destroy calls of a component and marks it destroyed.
  static void Retire(Component* c);
  // Destroys an object now (the deferred path ends here too).
  static void DestroyNow(Object* o);
  static void ProcessDestroyQueue();
  // Compacts the loop lists and releases the memory of destroyed objects.
  static void Collect();
  static void ShutdownAll();
  static bool Runnable(const MonoBehaviour* b);
  static bool Overrides(const MonoBehaviour* b, uint8_t flag);
};
}  // namespace engine
