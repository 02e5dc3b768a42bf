#pragma once
// What the runner tells of the system menu's information pages on their roads
// (content/input/info-pages.txt, codices.txt): what the world chart page, the tutorial index and the
// food and body codices show, beside the game state they show (the HUD's chart model, the tutorial
// topics, the eaten foods, the bodies taken) the area panel of the chart page and
// the status page's skill information panel and play records, the shop's money
// counter and the system page's fixed labels, so a test can hold one against the other. A line is printed each time its text changes.
#include <map>
#include <string>

#include "ReportText.h"

namespace runner {

class InfoPageReport {
 public:
  // The file name of the input script the report belongs to.
  static constexpr const char* ScriptName = "info-pages.txt";
  // The codices road's script, which the report follows too.
  static constexpr const char* CodicesScriptName = "codices.txt";
  // The shop road's script: the report follows the stall's money counter there.
  static constexpr const char* ShopScriptName = "shop.txt";

  // Looks at the frame just played and prints a line for each change.
  void AfterFrame();

 private:
  void Print(const std::string& key, const std::string& text);
  void WatchChart();
  void WatchTutorials();
  void WatchFoodCodex();
  void WatchBodyCodex();
  void WatchAreaProgress();
  void WatchSkillInfo();
  void WatchPlayRecords();
  void WatchMoneyCounter();
  void WatchFixedLabels();

  ChangedLines shown_;
};

}  // namespace runner
