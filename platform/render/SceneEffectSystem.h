#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace render {

class SceneEffect;

// The pipeline's system behind the scene effects: one per run, made on first use while a universal
// pipeline asset is current (none before that). Enabled effects register with it.
class SceneEffectSystem {
 public:
  static SceneEffectSystem* instance();
  // Forgets the system, as a fresh process has none (between tests).
  static void ResetForTests();

  // The enabled effects, in the order they were enabled.
  std::vector<SceneEffect*> effects() const;
  void Register(SceneEffect* effect);
  void Unregister(SceneEffect* effect);

 private:
  std::vector<engine::Ref<SceneEffect>> effects_;
};

}  // namespace render
