#pragma once
#include "engine/serialization/Fields.h"
#include "ui/UIBehaviour.h"

namespace ui {

// The pointer input module of the engine's classic input, as state: its settings are what the game
// set. Pointer events reach the event system through EventSystem's own functions here.
class StandaloneInputModule : public UIBehaviour {
 public:
  // Keep the module active even when no pointer or navigation input is present.
  bool forceModuleActive() const { return forceModuleActive_; }
  void set_forceModuleActive(bool v) { forceModuleActive_ = v; }

  static void DescribeFields(engine::Fields<StandaloneInputModule>& f) {
    f("forceModuleActive", &StandaloneInputModule::forceModuleActive_);
  }

 private:
  bool forceModuleActive_ = false;
};

}  // namespace ui
