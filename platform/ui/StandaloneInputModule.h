#pragma once
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "ui/UIBehaviour.h"

namespace ui {

// The pointer input module of the engine's classic input. Each frame (Update), while the event system
// on its own object is the current one, the pointer follows the classic mouse position and presses and
// releases with its three buttons; navigation is not read.
class StandaloneInputModule : public UIBehaviour {
 public:
  // Keep the module active even when no pointer or navigation input is present.
  bool forceModuleActive() const { return forceModuleActive_; }
  void set_forceModuleActive(bool v) { forceModuleActive_ = v; }

  void Update() override;

  static void DescribeFields(engine::Fields<StandaloneInputModule>& f) {
    f("forceModuleActive", &StandaloneInputModule::forceModuleActive_);
  }

 private:
  bool forceModuleActive_ = false;
  bool pointerKnown_ = false;
  engine::Vector2 pointerPosition_;
};

}  // namespace ui
