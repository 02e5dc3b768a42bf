#pragma once
// What the runner tells of the event message window on the event road (content/input/events.txt):
// each change of what its side indicator, black cover, caption and sprites show, so a test can hold
// the window against the script's commands.
#include <string>
#include <utility>
#include <vector>

#include "ReportText.h"

namespace runner {

class EventWindowReport {
 public:
  // The file name of the input script the report belongs to.
  static constexpr const char* ScriptName = "events.txt";

  // Looks at the frame just played and prints a line for each change.
  void AfterFrame();

 private:
  void Print(const std::string& key, const std::string& text);

  ChangedLines last_;
};

}  // namespace runner
