#pragma once
#include <cstdint>

namespace engine {

enum class CursorLockMode : int32_t { None = 0, Locked = 1 };

// The mouse cursor as state: what the game asked for is what it reads back. Visible and free at start-up.
class Cursor {
 public:
  static bool visible() { return visible_; }
  static void set_visible(bool v) { visible_ = v; }
  static CursorLockMode lockState() { return lockState_; }
  static void set_lockState(CursorLockMode mode) { lockState_ = mode; }

 private:
  static inline bool visible_ = true;
  static inline CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine
