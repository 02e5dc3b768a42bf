#pragma once
// The runner's timeline of the characters' and props' small parts: a line whenever what one of them does
// changes from one frame to the next ("part: frame 1020 ThornSnare colliders on as triggers"), one watch
// per kind of part (docs/runner.md). A scene without a part of a kind prints nothing for it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ReportText.h"

namespace runner {

class PartReport {
 public:
  PartReport();
  // Looks at the frame just played; prints a line for each watch whose text changed.
  void AfterFrame();

 private:
  // What the throttled animators did: the frame of each one's last advance and the gap before it.
  struct Advance {
    float time = -1.0f;
    int64_t frame = -1;
    int64_t gap = 0;
  };
  std::string Throttles();
  std::string Steps();
  std::string BodyParts();

  WatchedTexts watches_{"part"};
  std::map<int32_t, Advance> advances_;
  size_t soundsSeen_ = 0;
  int32_t steps_ = 0;
  std::string lastStep_;
  // Each root-motion probe's object, by instance id: whether its probe has seen motion yet.
  std::map<int32_t, bool> motionSeen_;
};

}  // namespace runner
