#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "inputsys/Touchscreen.h"

namespace inputsys {

// Finger-based touch queries over the touch screens (the engine's enhanced touch support).
class EnhancedTouchSupport {
 public:
  static bool enabled() { return enabled_; }
  static void Enable() { enabled_ = true; }
  static void Disable() { enabled_ = false; }

 private:
  static inline bool enabled_ = false;
};

struct Finger {
  Touchscreen* screen = nullptr;
  int32_t index = 0;
};

// One active touch: a finger down this frame, or lifted this frame.
struct Touch {
  Finger finger;
  int32_t touchId = 0;
  TouchPhase phase = TouchPhase::None;
  engine::Vector2 screenPosition{};
  engine::Vector2 delta{};
  bool began() const { return phase == TouchPhase::Began; }
  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  // Every active touch of every touch screen; empty while enhanced touch support is off.
  static std::vector<Touch> activeTouches();
};

}  // namespace inputsys
