#pragma once

namespace engine {

// Scene loading as a fresh process has it: no pending loads or unloads, no scene handlers, and the
// start scene active again. The scenes themselves stay (objects and cached handles still name them).
class SceneManagerReset {
 public:
  static void ResetForTests();
};

}  // namespace engine
