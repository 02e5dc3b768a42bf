#pragma once
// The runner's effect timeline: a line whenever what one of the scene's effect components shows changes
// from one frame to the next ("effect: frame 1020 marks 1 (fade 1)"), one watch per kind of component
// (docs/rendering.md#the-effect-timeline). A scene without anything of a kind prints nothing for it.
#include <functional>
#include <string>
#include <vector>

namespace runner {

class EffectReport {
 public:
  EffectReport();
  // Looks at the frame just played; prints a line for each watch whose text changed.
  void AfterFrame();

 private:
  struct Watch {
    std::string what;
    // The watch's text in the current frame; empty when the scene has nothing of its kind.
    std::function<std::string()> text;
    std::string last;
  };
  std::vector<Watch> watches_;
};

}  // namespace runner
