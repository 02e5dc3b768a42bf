// The day phase road (content/input/dayphase.txt): the forest's camp arms the day, the trip back turns
// the phase and leads to the village by day, and the HUD's location banner names each map and the day
// on arrival once the first day has begun.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_day_phase_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/dayphase.txt";

class RunnerDayPhaseTest : public support::RunnerFolderTest {
 protected:
  RunnerDayPhaseTest() : RunnerFolderTest("orvane-runner-day-phase-") {}
};

struct Banner {
  std::string name, period, parts, scene;
  int phase = 0;
};

std::vector<Banner> Banners(const std::string& out) {
  static const std::regex line("hud: location banner '([^']*)' '([^']*)', parts (\\S+), scene (\\S*), phase ([0-9]+) at frame");
  std::vector<Banner> found;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    found.push_back({(*it)[1], (*it)[2], (*it)[3], (*it)[4], std::stoi((*it)[5])});
  return found;
}

std::vector<std::string> PhaseCountsOfMapChanges(const std::string& out) {
  static const std::regex line("map: change finished at frame [0-9]+, phase count ([0-9]+) before and ([0-9]+) after");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    found.push_back(std::string((*it)[1]) + "->" + std::string((*it)[2]));
  return found;
}

TEST_F(RunnerDayPhaseTest, TheCampsRestTurnsTheNextTripToTheVillageByDayWithItsBanner) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out =
      RunRunner(std::string("--log-level info --input ") + kScript + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "milestones: 9 reached, 9 of 9 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;

  // Into the forest before the rest the clock stays; the trip back after it turns the phase once,
  // and the next trip finds the marker spent.
  EXPECT_EQ(PhaseCountsOfMapChanges(out), (std::vector<std::string>{"0->0", "0->1", "1->1"})) << out;
  EXPECT_EQ(SummaryValue(out, "scene"), "Forest_Day") << out;
  EXPECT_EQ(SummaryValue(out, "day"), "1") << out;
  // The village built by day: its variant objects show the day's look.
  EXPECT_NE(out.find("variants variant 1, NightStall hidden"), std::string::npos) << out;

  // The banner waits for the first day: by night it names nothing; by day it names each map on arrival.
  const std::vector<Banner> banners = Banners(out);
  ASSERT_FALSE(banners.empty()) << out;
  bool village = false, forest = false;
  for (const Banner& b : banners) {
    if (b.phase == 0) {
      EXPECT_EQ(b.name + b.period, "") << out;
      EXPECT_EQ(b.parts, "-/-") << out;
      continue;
    }
    if (b.parts != "name/period") continue;
    EXPECT_EQ(b.period, "Day 1 Morning") << out;
    village = village || (b.scene == "Village_Day" && b.name == "Mossgate Village");
    forest = forest || (village && b.scene == "Forest_Day" && b.name == "Old Forest");
  }
  EXPECT_TRUE(village) << out;
  EXPECT_TRUE(forest) << out;

  // The village by day's own placements, made from content by the map flow.
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"KindBCharacter", "KindBCharacterLink", "ViewTarget", "ProximityObject", "ProximityTargetSearch",
                           "SpaceKeyInput", "TargetLogger"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_day_phase_test
