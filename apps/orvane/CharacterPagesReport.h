#pragma once
// What the runner tells of the character pages on their road (content/input/character-pages.txt):
// each change of what the status, skill and equipment pages, the growth badge, the portrait, the
// preview and the meal-modifier list show while the system menu's status page is up, beside the
// game state they show (the soul's or the body's stats, the body's row and weapon, the growth
// points), so a test can hold one against the other.
#include <string>
#include <utility>
#include <vector>

#include "ReportText.h"

namespace runner {

class CharacterPagesReport {
 public:
  // The file name of the input script the report belongs to.
  static constexpr const char* ScriptName = "character-pages.txt";
  // The meal road's script (content/input/meal.txt): a taken body's meal on the status page.
  static constexpr const char* MealScriptName = "meal.txt";

  // Looks at the frame just played and prints a line for each change.
  void AfterFrame();

 private:
  void Print(const std::string& key, const std::string& text);

  ChangedLines last_;
};

}  // namespace runner
