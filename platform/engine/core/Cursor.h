#pragma once

namespace engine {

// The mouse cursor as state: what the game asked for is what it reads back. Visible at start-up.
class Cursor {
 public:
  static bool visible() { return visible_; }
  static void set_visible(bool v) { visible_ = v; }

 private:
  static inline bool visible_ = true;
};

}  // namespace engine
