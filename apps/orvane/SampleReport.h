#pragma once
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace runner {

// What the samples of a samples scene (content/scenes/Samples.json, the runner's --scene Samples, or
// PresentationSamples.json) did on the road: where each sample's object started and ended, and each
// change of what it shows (the effect on show, the mask's profile, the target selected, a flash), with
// its frame.
class SampleReport {
 public:
  static constexpr const char* SceneName = "Samples";
  // The presentation widgets and effects (content/scenes/PresentationSamples.json).
  static constexpr const char* PresentationSceneName = "PresentationSamples";

  // Once the samples scene is active: notes each sample's start, then the changes of its state.
  void AfterFrame();
  // A line per sample: `sample: OBJECT TYPE from (x, y, z) to (x, y, z)[, DETAIL][; changes ...]`;
  // nothing when the scene was never reached.
  void PrintSummary() const;

 private:
  struct Sample {
    std::string object, type;
    // Empty once the component is destroyed (a reloaded scene makes new ones, maybe at the same address).
    engine::Ref<engine::MonoBehaviour> component;
    float start[3] = {0, 0, 0};
    std::string state;
    std::vector<std::string> changes;
  };
  std::vector<Sample> samples_;
  bool seen_ = false;
  int firstFrame_ = 0;
};

}  // namespace runner
