// The title's more-options road: a click while the store overlay is shown presses nothing; then the
// panel's page list opens the levels page, whose sliders write the levels and save them at once, the
// rebinding page, where submit and one key rebind the interact action of the page's player input, a
// yes-no page that takes cancel from the panel while it is up, and a notes page that the navigation
// input scrolls; a run started afterwards reads the levels and the key back from the system save.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_title_more_test {

using support::RunRunner;
using support::SummaryValue;

class RunnerTitleMoreTest : public support::RunnerFolderTest {
 protected:
  RunnerTitleMoreTest() : RunnerFolderTest("orvane-runner-title-more-") {}
};

TEST_F(RunnerTitleMoreTest, ThePagesSetTwoLevelsAndTheInteractKeyThatARestartReadsBack) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(
      "--log-level warn --input content/input/title-more.txt --overlay 380,405" + Data() + " --report-types " +
          report.string(),
      status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "1 of 1 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  // The click at 390, under the store overlay, finds the UI input module off: the first press is at 421.
  // The list hides on each choice, so the slider clicks land on the page; the rebinding page takes the
  // selection, so its submit presses no title button.
  EXPECT_TRUE(std::regex_search(out, std::regex("button: More \"More\" pressed at frame 421\n"
                                                "button: LevelsButton \"Levels\" pressed at frame [0-9]+\n"
                                                "button: More \"More\" pressed at frame [0-9]+\n"
                                                "button: KeysButton \"Interact key\" pressed at frame [0-9]+\n"
                                                "button: More \"More\" pressed at frame [0-9]+\n"
                                                "button: ConfirmButton \"Confirm\" pressed at frame [0-9]+\n"
                                                "button: More \"More\" pressed at frame [0-9]+\n"
                                                "button: NotesButton \"Notes\" pressed at frame [0-9]+\n"
                                                "button: Quit ")))
      << out;
  // Levels 1 and 3 are channels 3 and 6 (0 to 150): three tenths and nine tenths along. The first cancel
  // under the yes-no page closes it alone (level 2, channel 2, takes a click six tenths along); the second
  // closes the panel (the same click on level 4 finds nothing).
  const std::string levels = "45 90 135 80 144 80";
  const std::string keys =
      "Interact <Keyboard>/g, Jump <Keyboard>/space, Modifier <Keyboard>/leftShift, Dodge <Keyboard>/leftCtrl, "
      "Attack <Mouse>/leftButton, StrongAttack <Mouse>/rightButton, Hold <Keyboard>/q, Switch <Keyboard>/tab";
  EXPECT_EQ(SummaryValue(out, "volumes"), levels) << out;
  EXPECT_EQ(SummaryValue(out, "key bindings"), keys) << "the game's own actions take the new key at once";
  // The notes page opens at the top; a second's hold of Down glides it half-way (0.1 x 5 per second).
  EXPECT_TRUE(std::regex_match(SummaryValue(out, "widget: NotesScroll"),
                               std::regex("on scroll 0\\.5; at frames [0-9]+ on scroll 1\\.0, [0-9]+ on scroll 0\\.9, .*")))
      << out;
  EXPECT_TRUE(std::regex_match(SummaryValue(out, "widget: YesNoPage"), std::regex("off .*; at frames [0-9]+ on .*, [0-9]+ off .*")));
  int again = -1;
  const std::string restarted = RunRunner("--log-level off --input none" + Data(), again);
  ASSERT_EQ(again, 0) << restarted;
  EXPECT_EQ(SummaryValue(restarted, "volumes"), levels) << "each slider change saved at once";
  EXPECT_EQ(SummaryValue(restarted, "key bindings"), keys);
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"OptionsPageSwitcher", "LevelSettingsPanel", "RebindActionWidget", "YesNoPanel", "MenuCloseListener", "ScrollViewCursor",
                           "OverlayAwareToggle"})
    EXPECT_EQ(types.count(type) ? types.at(type).second : "", "content") << type;
}

}  // namespace runner_title_more_test
