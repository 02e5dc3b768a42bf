#pragma once
// The runner's effect timeline: a line whenever what one of the scene's effect components shows changes
// from one frame to the next ("effect: frame 1020 marks 1 (fade 1)"), one watch per kind of component
// (docs/rendering.md#the-effect-timeline). A scene without anything of a kind prints nothing for it.
#include <functional>
#include <string>
#include <vector>

#include "ReportText.h"

namespace runner {

class EffectReport {
 public:
  EffectReport();
  // Looks at the frame just played; prints a line for each watch whose text changed.
  void AfterFrame();

 private:
  WatchedTexts watches_{"effect"};
};

}  // namespace runner
