#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "inputsys/InputScript.h"

namespace inputsys {

// Plays an input script: at the start of each frame, before the devices latch, every press of that
// frame (and any earlier one not yet applied) queues its value. A press on a layout no device has
// adds a device of that layout; a press whose control cannot be found is logged as an error.
// A repeat block holds back the lines after it until it ends; they then play as many frames
// earlier as the block ended before its last frame.
class InputScriptPlayer {
 public:
  // Whether the named condition has come about since the given frame.
  using Condition = std::function<bool(const std::string& condition, int64_t since)>;

  explicit InputScriptPlayer(InputScript script);
  ~InputScriptPlayer();
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  void Start();
  void Stop();
  bool playing() const { return playing_; }
  // Without a condition, every repeat block runs to its last frame.
  void SetCondition(Condition condition) { condition_ = std::move(condition); }
  // Lines played so far (a block's lines count once the block has ended), and whether all are.
  size_t applied() const { return applied_; }
  size_t failed() const { return failed_; }
  bool finished() const { return applied_ >= script_.lineCount(); }
  const InputScript& script() const { return script_; }

  // Applies the presses due at the given frame (the input system's update calls it while playing).
  void ApplyUpTo(int64_t frame);

 private:
  void Queue(const InputScript::Press& p);
  // Runs block i at the frame; true once it has ended.
  bool RunRepeat(size_t i, int64_t frame);

  InputScript script_;
  // Per segment: its presses' indices in frame order, the next to play and the frames it moved.
  std::vector<std::vector<size_t>> segments_;
  std::vector<size_t> next_;
  std::vector<int64_t> shift_;
  // Per block: rounds begun, lines of the current round played, ended.
  std::vector<int64_t> round_;
  std::vector<size_t> roundNext_;
  std::vector<bool> ended_;
  // Per block: the last value it queued on each control.
  std::vector<std::map<std::string, InputScript::Press>> lastQueued_;
  size_t applied_ = 0;
  size_t failed_ = 0;
  bool playing_ = false;
  Condition condition_;
  engine::Event<>::HandlerId hook_ = 0;
};

}  // namespace inputsys
