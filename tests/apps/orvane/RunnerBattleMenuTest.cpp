// The battle-menu road: the system menu opened while the forest's battle runs; entering its exit tab
// refreshes the battle-locked section, which greys out "Return to title" and starts the cursor on "Quit
// the game", so the second Enter quits where on a free menu it would go back to the title.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_battle_menu_test {

using support::RunRunner;
using support::SummaryValue;

class RunnerBattleMenuTest : public support::RunnerFolderTest {
 protected:
  RunnerBattleMenuTest() : RunnerFolderTest("orvane-runner-battle-menu-") {}
};

TEST_F(RunnerBattleMenuTest, InABattleTheExitTabStartsOnQuit) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(
      "--log-level warn --input content/input/battle-menu.txt" + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "7 of 7 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: battle begun at frame [0-9]+.*\n(.*\n)*"
                                                "milestone: screen Exit opened at frame [0-9]+\n(.*\n)*"
                                                "button: ExitTab \"Exit\" pressed at frame [0-9]+\n"
                                                "button: Quitthegame \"Quit the game\" pressed at frame [0-9]+\n")))
      << out;
  EXPECT_EQ(SummaryValue(out, "scene"), "Forest_Night") << "the game quit in the forest";
  EXPECT_LT(std::stoi(SummaryValue(out, "frames")), 3000) << "the quit ends the run before the last line";
  const auto types = support::ReadTypeReport(report);
  ASSERT_TRUE(types.count("BattleLockedMenuSection"));
  EXPECT_EQ(types.at("BattleLockedMenuSection").second, "content");
}

}  // namespace runner_battle_menu_test
