/*
 * Builds a list of current touches by polling the slots of each enabled touch screen. Entries hold
 * values read at the time of the call, so a kept list does not follow later input.
 */
#include "inputsys/EnhancedTouch.h"

#include "inputsys/InputSystem.h"

namespace inputsys {

std::vector<Touch> Touch::activeTouches() {
  std::vector<Touch> out;
  if (!EnhancedTouchSupport::enabled()) return out;
  for (InputDevice* d : InputSystem::devices()) {
    auto* screen = dynamic_cast<Touchscreen*>(d);
    if (!screen || !screen->enabled()) continue;
    for (int i = 0; i < Touchscreen::kTouchCount; ++i) {
      const TouchControl& t = *screen->touches()[i];
      const TouchPhase phase = t.phase();
      if (phase == TouchPhase::None) continue;
      // The finger is the slot index, which is separate from the touch id.
      out.push_back(Touch{Finger{screen, i}, t.touchId(), phase, t.position().ReadValue(), t.delta().ReadValue()});
    }
  }
  return out;
}

}  // namespace inputsys
