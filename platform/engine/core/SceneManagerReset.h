#pragma once

namespace engine {

// Scenes as a fresh process has them: no pending loads or unloads, no scene handlers, and no scene
// left that holds no object (the active one is made again on demand).
class SceneManagerReset {
 public:
  static void ResetForTests();
};

}  // namespace engine
