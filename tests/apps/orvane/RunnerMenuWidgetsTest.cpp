// The menu widgets road: the board of the menus' small input-driven widgets (--scene MenuWidgets), each
// acting on its own input, and its title button's way back to the title.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_menu_widgets_test {

using support::Has;
using support::RunRunner;
using support::SummaryValue;

class RunnerMenuWidgetsTest : public support::RunnerFolderTest {
 protected:
  RunnerMenuWidgetsTest() : RunnerFolderTest("orvane-runner-menu-widgets-") {}
};

TEST_F(RunnerMenuWidgetsTest, EachWidgetActsOnItsInputAndTheButtonGoesBackToTheTitle) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level warn --scene MenuWidgets --input content/input/menu-widgets.txt" +
                                        Data() + " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "6 of 6 listed reached in order")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;
  EXPECT_EQ(SummaryValue(out, "scene"), "Title") << "the title button's scene change";
  const auto widget = [&out](const std::string& name) { return SummaryValue(out, "widget: " + name); };
  // Cancel closes the panel whose one entry is hidden, and leaves the one whose entry is shown.
  EXPECT_EQ(widget("ClosingPanel").substr(0, 3), "off") << out;
  EXPECT_EQ(widget("EntryPanel").substr(0, 2), "on") << out;
  // The panel toggle hides its own object; the help panel starts hidden, and each cancel flips it.
  EXPECT_EQ(widget("ToggledPanel").substr(0, 3), "off") << out;
  EXPECT_TRUE(std::regex_search(widget("HelpPanel"), std::regex("; at frames [0-9]+ on .*, [0-9]+ off "))) << out;
  // The stepper marks its first swatch red at its start, and moves right, right and back left.
  EXPECT_EQ(widget("StepperFrame"), "on");
  EXPECT_TRUE(std::regex_match(widget("Swatch0"), std::regex("on \\(1.00, 1.00, 1.00\\); at frames [0-9]+ .*"))) << out;
  EXPECT_EQ(widget("Swatch1").substr(0, 21), "on (1.00, 0.00, 0.00)") << out;
  EXPECT_EQ(widget("Swatch2").substr(0, 21), "on (1.00, 1.00, 1.00)") << out;
  // The closer's fallback and the help toggle's selection, the value button, darkens its label while
  // selected; the click on the title button takes the selection and the label turns white again.
  EXPECT_TRUE(std::regex_match(widget("ValueLabel"),
                               std::regex("on \\(1.00, 1.00, 1.00\\); at frames [0-9]+ on \\(0.00, 0.00, 0.00\\), "
                                          "[0-9]+ on \\(1.00, 1.00, 1.00\\)")))
      << out;
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"InputPanelCloser", "EntryPanelCloser", "InputPanelToggle", "ColourStepper", "PanelToggle",
                           "GoToSceneButton", "ValueButton"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_menu_widgets_test
