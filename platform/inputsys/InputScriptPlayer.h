#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "inputsys/InputScript.h"

namespace inputsys {

// Plays an input script: at the start of each frame, before the devices latch, every press of that
// frame (and any earlier one not yet applied) queues its value. A press on a layout no device has
// adds a device of that layout; a press whose control cannot be found is logged as an error.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script);
  ~InputScriptPlayer();
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  void Start();
  void Stop();
  bool playing() const { return playing_; }
  // Presses applied so far, and whether all are.
  size_t applied() const { return next_; }
  size_t failed() const { return failed_; }
  bool finished() const { return next_ >= script_.presses().size(); }
  const InputScript& script() const { return script_; }

  // Applies the presses due at the given frame (the input system's update calls it while playing).
  void ApplyUpTo(int64_t frame);

 private:
  InputScript script_;
  size_t next_ = 0;
  size_t failed_ = 0;
  bool playing_ = false;
  engine::Event<>::HandlerId hook_ = 0;
};

}  // namespace inputsys
