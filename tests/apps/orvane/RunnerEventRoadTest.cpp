// The event road (content/input/events.txt): the village notice board's script with the message
// window's portrait, the tutorial book, the event camera, the actor, effect-object, lighting and
// game-value commands, and the types it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;
using support::SummaryValue;

class RunnerEventRoadTest : public support::RunnerFolderTest {
 protected:
  RunnerEventRoadTest() : RunnerFolderTest("orvane-runner-events-") {}
};

TEST_F(RunnerEventRoadTest, TheNoticeBoardPlaysItsPresentationAndGivesItsCoins) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level warn --input content/input/events.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  // The listed milestones are the runner's to check; the script ends, not aborted, and is read once.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: event VillageNotice finished at frame [0-9]+\n"))) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("event: VillageNotice, 19 lines, 19 commands, frames [0-9]+-[0-9]+, "
                                                "modes Normal, backlog 2 entries, ended, read 1")))
      << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  // The herald's portrait loads: no warning about it.
  EXPECT_EQ(out.find("ElderPortrait"), std::string::npos) << out;
  // AddGameValue Money 50 reaches the wallet through the bound game value.
  EXPECT_EQ(SummaryValue(out, "wallet"), "50") << out;
  EXPECT_EQ(SummaryValue(out, "flag counters"), "Opening=1, VillageNotice=1");
  // The notice's lighting presets switch the village's lighting switch to its second set and back.
  const auto notice = out.find(" lighting sky NoticeSky, sun NoticeSun, showing NoticeSun\n");
  ASSERT_NE(notice, std::string::npos) << out;
  EXPECT_NE(out.find(" lighting sky EveningSky, sun EveningSun, showing EveningSun\n", notice), std::string::npos) << out;

  const auto types = support::ReadTypeReport(report);
  // The village authors a zone (an AreaBarrier) and a volume, both from the prefab registry.
  for (const char* name : {"SlidingMessagePanel", "TutorialPopup", "PageNavigator", "TutorialPageView", "EventCameraRig",
                           "AreaBarrier", "LightingSwitcher"})
    EXPECT_EQ(types.count(name) ? types.at(name).second : "", "content") << name;
}

}  // namespace
