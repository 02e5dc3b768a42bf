#pragma once
// What the runner tells of map changes: per change the frame it was asked, the exit (index and
// kind) or the map asked for, the save made at the exit or none, the switch, each walk (start,
// target, frames, outcome), and the frame the new map finished it with the phase count before and
// after and the input locks. A change still running at the end names the step it stopped at.
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

namespace runner {

class MapReport {
 public:
  MapReport();
  ~MapReport();
  MapReport(const MapReport&) = delete;
  MapReport& operator=(const MapReport&) = delete;

  // A change has started and not finished.
  bool Running() const { return running_; }
  int Finished() const { return finished_; }
  // The change that had not finished when the frames ran out: its exit and the step it was at.
  std::optional<std::string> Unfinished() const;
  void PrintSummary() const;

 private:
  void Begin(const std::string& what);

  bool running_ = false;
  int finished_ = 0;
  int phaseBefore_ = 0;
  std::string what_;
  std::string step_;
};

}  // namespace runner
