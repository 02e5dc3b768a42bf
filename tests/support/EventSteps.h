#pragma once
// Drives an event step as a script command would: one poll a frame.
#include <memory>

#include "engine/Engine.h"
#include "foundation/scripting/IEventStep.h"

namespace testsupport {

// Polls the step, then steps a frame, until it finishes; the frames it took, or -1 when it is still
// running after maxFrames.
inline int RunStep(const std::shared_ptr<orvane::IEventStep>& step, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    step->Tick();
    if (step->IsFinished()) return frame;
    engine::Player::Step();
  }
  return -1;
}

}  // namespace testsupport
