/*
 * Feeds a parsed script into the input controls frame by frame. The presses are split into
 * segments around the repeat blocks, and each update walks segment, block, segment in order,
 * stopping at the first block still running. A block that ends early hands a negative shift to
 * what follows it. Start hooks this walk into onBeforeUpdate, so the values are queued by the time
 * the devices latch in the same update.
 */
#include "inputsys/InputScriptPlayer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputSystem.h"

namespace inputsys {

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {
  const size_t blocks = script_.repeats().size();
  segments_.resize(blocks + 1);
  // Two blocks make three segments. The presses come in frame order, so each segment's indices do
  // too, and ApplyUpTo can stop at the first line not yet due.
  for (size_t i = 0; i < script_.presses().size(); ++i) segments_[script_.presses()[i].segment].push_back(i);
  next_.assign(blocks + 1, 0);
  shift_.assign(blocks + 1, 0);
  round_.assign(blocks, -1);
  roundNext_.assign(blocks, 0);
  ended_.assign(blocks, false);
  lastQueued_.resize(blocks);
}

// The hook's lambda holds this, so it has to go before the object does.
InputScriptPlayer::~InputScriptPlayer() { Stop(); }

void InputScriptPlayer::Start() {
  if (playing_) return;
  playing_ = true;
  hook_ = InputSystem::onBeforeUpdate().Add([this] { ApplyUpTo(engine::Time::frameCount()); }, this);
}

void InputScriptPlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  InputSystem::onBeforeUpdate().Remove(hook_);
}

void InputScriptPlayer::ApplyUpTo(int64_t frame) {
  const auto& presses = script_.presses();
  for (size_t seg = 0; seg < segments_.size(); ++seg) {
    const auto& lines = segments_[seg];
    while (next_[seg] < lines.size() && presses[lines[next_[seg]]].frame + shift_[seg] <= frame) {
      Queue(presses[lines[next_[seg]++]]);
      ++applied_;
    }
    // The segment after a block waits for it to end.
    if (seg < ended_.size() && !RunRepeat(seg, frame)) break;
  }
}

bool InputScriptPlayer::RunRepeat(size_t i, int64_t frame) {
  if (ended_[i]) return true;
  const InputScript::Repeat& r = script_.repeats()[i];
  const int64_t start = r.start + shift_[i];
  const int64_t by = r.by + shift_[i];
  if (frame < start) return false;
  const auto end = [&](int64_t moved) {
    // A control the block left held is let go.
    for (auto& [path, last] : lastQueued_[i]) {
      if (last.value == engine::Vector2::zero()) continue;
      InputScript::Press release = last;
      release.value = engine::Vector2::zero();
      Queue(release);
    }
    ended_[i] = true;
    shift_[i + 1] = moved;
    // Counted once however many rounds ran, to match lineCount, which finished() compares against.
    applied_ += r.body.size();
  };
  // On the start frame itself the condition is not asked, so a '+0' line can play first.
  if (condition_ && frame > start && condition_(r.condition, start)) {
    // With no earlier shift, a block written 'by 400' that ends at frame 150 gives 0 + 150 - 400 =
    // -250, so a later line written for frame 420 plays at 170.
    end(shift_[i] + frame - by);
    return true;
  }
  // The rounds due by this frame (all of them if the frame jumps ahead), none at or past the last frame.
  const int64_t last = std::min(frame, by - 1);
  // Start 100, period 20, by 130 and one line at '+15': rounds begin at 100 and 120, the line
  // plays at 115, and its next turn at 135 is past last = 129, so it is dropped.
  for (;;) {
    if (round_[i] < 0 || roundNext_[i] >= r.body.size()) {
      const int64_t nextRound = round_[i] + 1;
      if (start + nextRound * r.period > last) break;
      round_[i] = nextRound;
      roundNext_[i] = 0;
      // An empty body has no line to index; going round again just counts rounds up to last.
      if (r.body.empty()) continue;
    }
    const InputScript::Press& p = r.body[roundNext_[i]];
    if (start + round_[i] * r.period + p.frame > last) break;
    Queue(p);
    lastQueued_[i][p.path] = p;
    ++roundNext_[i];
  }
  if (frame >= by) {
    engine::Debug::LogWarning(script_.source() + ":" + std::to_string(r.line) + ": '" + r.condition +
                              "' did not come about by frame " + std::to_string(by));
    end(shift_[i]);
    return true;
  }
  return false;
}

void InputScriptPlayer::Queue(const InputScript::Press& p) {
  InputControl* control = InputSystem::FindControl(p.path);
  if (!control) {
    // Index 0 exists because InputScript::Parse only lets through paths of at least two parts.
    const std::string layout = InputControlPath::Parse(p.path)[0].layout;
    if (!layout.empty() && InputSystem::IsLayoutRegistered(layout) && !InputSystem::GetDevice(layout)) {
      InputSystem::AddDevice(layout);
      control = InputSystem::FindControl(p.path);
    }
  }
  if (!control) {
    ++failed_;
    engine::Debug::LogError(script_.source() + ":" + std::to_string(p.line) + ": no control " + p.path);
    return;
  }
  // A control that refuses the value costs one failure, not the rest of the script; the line still
  // counts as applied.
  try {
    control->QueueValue(p.value);
  } catch (const std::exception& e) {
    ++failed_;
    engine::Debug::LogError(script_.source() + ":" + std::to_string(p.line) + ": " + e.what());
  }
}

}  // namespace inputsys
