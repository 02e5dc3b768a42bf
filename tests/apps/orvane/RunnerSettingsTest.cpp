// The settings roads: options rows changed and key rebinding by swapping, in the system menu and in
// the title's options panel; each change read back from the system save by a run started afterwards.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_settings_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kDefaultKeys =
    "Interact <Keyboard>/f, Jump <Keyboard>/space, Modifier <Keyboard>/leftShift, Dodge <Keyboard>/leftCtrl, "
    "Attack <Mouse>/leftButton, StrongAttack <Mouse>/rightButton, Hold <Keyboard>/q, Switch <Keyboard>/tab";

class RunnerSettingsTest : public support::RunnerFolderTest {
 protected:
  RunnerSettingsTest() : RunnerFolderTest("orvane-runner-settings-") {}

  // A run without input on the road's data folder: what the boot read from the system save.
  std::string Restarted() {
    int status = -1;
    const std::string out = RunRunner("--log-level off --input none" + Data(), status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
};

TEST_F(RunnerSettingsTest, TheSystemMenusRowsAndControlsTabChangeSettingsThatARestartReadsBack) {
  const std::string fresh = Restarted();
  ASSERT_EQ(SummaryValue(fresh, "volumes"), "100 80 80 80 144 80") << fresh;
  ASSERT_EQ(SummaryValue(fresh, "message speed"), "2");
  ASSERT_EQ(SummaryValue(fresh, "effects"), "on, vibration: on");
  ASSERT_EQ(SummaryValue(fresh, "key bindings"), kDefaultKeys);

  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input content/input/settings.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "15 of 15 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: screen Language opened at frame [0-9]+\n"
                                                "milestone: screen Controls opened at frame [0-9]+\n"
                                                "button: ControlsTab \"Controls\" pressed at frame [0-9]+\n"
                                                "button: RowInteract \"Interact\" pressed")))
      << out;
  // A second's hold steps at once and after 0.4, 0.3 and 0.2 s; the first volume is channel 3.
  const std::string changed[][2] = {{"volumes", "104 80 80 80 144 80"},
                                    {"message speed", "1"},
                                    {"effects", "off, vibration: on"},
                                    {"key bindings", "Interact <Keyboard>/space, Jump <Keyboard>/f, Modifier "
                                                     "<Keyboard>/leftShift, Dodge <Keyboard>/leftCtrl, Attack "
                                                     "<Mouse>/leftButton, StrongAttack <Mouse>/rightButton, Hold "
                                                     "<Keyboard>/q, Switch <Keyboard>/tab"}};
  const std::string again = Restarted();
  for (const auto& [name, value] : changed) {
    EXPECT_EQ(SummaryValue(out, name), value) << name;
    EXPECT_EQ(SummaryValue(again, name), value) << name << ": read back from the system save";
  }
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"KeyRebindScreen", "InputBindingLookup", "InputDeviceIcon"})
    EXPECT_EQ(types.count(type) ? types.at(type).second : "", "content") << type;
}

TEST_F(RunnerSettingsTest, TheTitlesOptionsPanelChangesSettingsAndItsPanelsCloseOnCancel) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input content/input/title-options.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "8 of 8 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(support::Has(out, "scene: Title")) << "no game starts";
  EXPECT_TRUE(std::regex_search(out, std::regex("button: Options \"Options\" pressed at frame [0-9]+\n"
                                                "milestone: screen TitleOptions opened at frame [0-9]+\n"
                                                "milestone: screen Options opened")))
      << out;
  // Held left for a second from 60: steps at once and after 0.4, 0.3 and 0.2 s.
  const std::string keys =
      "Interact <Keyboard>/f, Jump <Keyboard>/space, Modifier <Keyboard>/leftCtrl, Dodge <Keyboard>/leftShift, "
      "Attack <Mouse>/leftButton, StrongAttack <Mouse>/rightButton, Hold <Keyboard>/q, Switch <Keyboard>/tab";
  EXPECT_EQ(SummaryValue(out, "frame rate"), "56");
  EXPECT_EQ(SummaryValue(out, "key bindings"), keys);
  // Clicked while their rows are not under the cursor: only the buttons' own handlers write them.
  EXPECT_TRUE(std::regex_search(out, std::regex("button: Off \"Off\" pressed at frame [0-9]+\n"
                                                "button: Off \"Off\" pressed")))
      << out;
  EXPECT_EQ(SummaryValue(out, "effects"), "off, vibration: off");
  // Clicked three quarters along the spare slider (0 to 100, 50 by default).
  EXPECT_EQ(SummaryValue(out, "extra level"), "75");
  // The extra panel blocks the menu's buttons until cancel closes it.
  EXPECT_TRUE(std::regex_search(out, std::regex("button: Extra \"Credits\" pressed at frame [0-9]+\n"
                                                "button: Controls \"Controls\" pressed")))
      << out;
  const std::string again = Restarted();
  EXPECT_EQ(SummaryValue(again, "frame rate"), "56") << "closing the panel committed it";
  EXPECT_EQ(SummaryValue(again, "key bindings"), keys);
  EXPECT_EQ(SummaryValue(again, "effects"), "off, vibration: off");
  EXPECT_EQ(SummaryValue(again, "extra level"), "75");
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"PanelOpener", "TabbedMenuCloseListener", "TabbedPanelCursor", "KeyRebindScreen", "EffectsToggleHandler",
                           "VibrationToggleHandler", "TogglePairColors", "MenuCloseListener", "SliderSettingHandler",
                           "SliderValueText"})
    EXPECT_EQ(types.count(type) ? types.at(type).second : "", "content") << type;
}

}  // namespace runner_settings_test
