// The menus road: from the village through every page of the system menu's carousel and the tabs of
// its system page, each screen a milestone; the locked codices are stepped over; the options screen's
// vertical sync switched on and read back from the system save after a restart; the exit tab's
// return to the title, and the title's quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_menus_test {

namespace fs = std::filesystem;
using support::RunRunner;

constexpr const char* kScript = "content/input/menus.txt";

// The screens the runner printed as opened, in order, with their frames.
std::vector<std::pair<std::string, int>> ScreensOpened(const std::string& out) {
  static const std::regex line("milestone: screen ([^ ]+) opened at frame ([0-9]+)\n");
  std::vector<std::pair<std::string, int>> screens;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    screens.emplace_back((*it)[1], std::stoi((*it)[2]));
  return screens;
}

class RunnerMenusTest : public support::RunnerFolderTest {
 protected:
  RunnerMenusTest() : RunnerFolderTest("orvane-runner-menus-") {}
};

TEST_F(RunnerMenusTest, TheRoadOpensEveryPageAndTabAndTheReportListsTheMenuTypesAsMade) {
  int before = -1;
  EXPECT_TRUE(support::Has(RunRunner("--log-level off --input none" + Data(), before), "vertical sync: off"))
      << "the setting the road changes starts off";
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out =
      RunRunner(std::string("--log-level off --input ") + kScript + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "15 of 15 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;

  const auto screens = ScreensOpened(out);
  std::vector<std::string> names;
  for (const auto& [name, frame] : screens) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"SystemMenu", "Status", "Quests", "WorldChart", "Tutorials", "System",
                                             "Save", "Load", "Options", "SystemMenu", "Status", "System", "Save",
                                             "Load", "Options", "Exit"}))
      << "the codices are locked at milestone level 1; the system page shows its first tab";
  ASSERT_EQ(screens.size(), 16u) << out;
  EXPECT_EQ(screens[1].second, screens[0].second) << "the menu opens on its status page";
  EXPECT_EQ(screens[6].second, screens[5].second) << "the system page shows its save tab at once";
  // A page shows once the carousel's scroll has settled, a few frames after its step.
  EXPECT_GT(screens[2].second, 1030);
  EXPECT_LT(screens[2].second, 1060);
  EXPECT_TRUE(support::Has(out, "vertical sync: on")) << "the row writes the setting and its applier applies it";
  // The exit tab's first button goes back to the title, where Quit ends the run.
  EXPECT_TRUE(std::regex_search(out, std::regex("button: Returntotitle \"Return to title\" pressed at frame [0-9]+\n"
                                                "switch: Village_Night -> Title, began at frame [0-9]+")))
      << out;
  std::smatch quit;
  ASSERT_TRUE(std::regex_search(out, quit, std::regex("button: Quit \"Quit\" pressed at frame ([0-9]+)\n"))) << out;
  EXPECT_TRUE(support::Has(out, "frames: " + std::string(quit[1]))) << "the run ends with the quit";
  EXPECT_TRUE(support::Has(out, "scene: Title")) << out;
  int restarted = -1;
  const std::string again = RunRunner("--log-level off --input none" + Data(), restarted);
  EXPECT_EQ(restarted, 0) << again;
  EXPECT_TRUE(support::Has(again, "vertical sync: on")) << "closing the menu committed it to the system save";

  std::map<std::string, std::string> from;
  std::ifstream in(report);
  for (std::string text; std::getline(in, text);) {
    const auto tab = text.find('\t');
    from[text.substr(0, tab)] = text.substr(text.rfind('\t') + 1);
  }
  for (const char* type : {"SystemMenuLauncher", "PagedMenuCloseListener", "AnimatedTogglePanel", "AnimatedScrollList",
                           "CursorTargetHighlight", "TabbedPanelCursor", "SaveGameMenu", "LoadGameMenu", "OptionsCursor",
                           "OptionsPanel", "OptionRowRepeat", "VolumeSliderPanel", "FrameRateSliderHandler",
                           "OptionRowVibration", "OptionRowReactive", "OptionRowMessageSpeed", "OptionRowResolution",
                           "OptionRowFullscreen", "OptionRowVSync", "OptionRowChoice", "ColourListCursor",
                           "SystemMenuCommands"})
    EXPECT_EQ(from[type], "content") << type;
}

// The options road: the language tab switches the game to Japanese; the menu's labels follow at once
// and a restart reads the language back from the system save.
TEST_F(RunnerMenusTest, TheLanguageTabSwitchesTheLabelsAndARestartKeepsTheLanguage) {
  int before = -1;
  EXPECT_TRUE(support::Has(RunRunner("--log-level off --input none" + Data(), before), "locale: en"));
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input content/input/options.txt" + Data() + " --report-types " +
                                        report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "13 of 13 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  std::vector<std::string> names;
  for (const auto& [name, frame] : ScreensOpened(out)) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"SystemMenu", "Status", "Quests", "WorldChart", "Tutorials", "System",
                                             "Save", "Load", "Options", "Exit", "Language", "SystemMenu", "Status",
                                             "System", "Save", "Load", "Options", "Exit"}));
  // The buttons' labels as pressed: the tab in English before the switch, the choice in its own words,
  // the dialog's yes (its labels in the language it was opened in), then the tabs and buttons in Japanese.
  EXPECT_TRUE(std::regex_search(out, std::regex("button: LanguageTab \"Language\" pressed at frame [0-9]+\n"
                                                "button: Japanese \"日本語\" pressed at frame [0-9]+\n"
                                                "button: FirstButton \"Yes\" pressed at frame [0-9]+\n"
                                                "(.*\n)*button: ExitTab \"終了\" pressed at frame [0-9]+\n"
                                                "button: Returntotitle \"タイトルへ戻る\" pressed")))
      << out;
  EXPECT_TRUE(support::Has(out, "locale: ja")) << out;
  int restarted = -1;
  const std::string again = RunRunner("--log-level off --input none" + Data(), restarted);
  EXPECT_EQ(restarted, 0) << again;
  EXPECT_TRUE(support::Has(again, "locale: ja")) << "the switch saved the language into the system save";
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"OptionRowLanguage", "ColourListCursor"})
    EXPECT_EQ(types.count(type) ? types.at(type).second : "", "content") << type;
}

TEST_F(RunnerMenusTest, ALockedCodexListedAsOpenedIsNotReached) {
  std::ifstream in(kScript);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(root_ / "menus.txt") << text;
  std::ofstream(root_ / "menus.milestones") << "screen WorldChart opened\nscreen BodyCodex opened\n";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input " + (root_ / "menus.txt").string() + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("orvane: milestone 2 of 2, 'screen BodyCodex opened', was not reached by the last frame"),
            std::string::npos)
      << out;
}

}  // namespace runner_menus_test
