#pragma once
// What the runner tells of the system menu's information pages on their road
// (content/input/info-pages.txt): what the world chart page and the tutorial index show, beside the
// game state they show (the HUD's chart model, the tutorial topics), so a test can hold one against
// the other. A line is printed each time its text changes.
#include <map>
#include <string>

namespace runner {

class InfoPageReport {
 public:
  // The file name of the input script the report belongs to.
  static constexpr const char* ScriptName = "info-pages.txt";

  // Looks at the frame just played and prints a line for each change.
  void AfterFrame();

 private:
  void Print(const std::string& key, const std::string& text);
  void WatchChart();
  void WatchTutorials();

  std::map<std::string, std::string> shown_;
};

}  // namespace runner
