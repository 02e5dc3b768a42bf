// The bodies road (content/input/bodies.txt, in the village by day): the keeper's script hands control to the
// Lantern Keeper, a kind-B body; the player swings with it, uses the well, walks it through the
// brambles' hit area past the Wanderer lying downed and leaves it with the switch. Each step is a
// milestone; the types it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_bodies_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/bodies.txt";
// The keeper stands in the village by day (roads.list plays the road the same way).
constexpr const char* kDay = " --scene Village_Day";

class RunnerBodiesTest : public support::RunnerFolderTest {
 protected:
  RunnerBodiesTest() : RunnerFolderTest("orvane-runner-bodies-") {}
};

TEST_F(RunnerBodiesTest, TheKeeperIsTakenDrivenHitAndReleased) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out =
      RunRunner(std::string("--log-level warn --input ") + kScript + kDay + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "11 of 11 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  // Taken through the script's command, as a kind-B character standing in its idle.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body taken 10000000002 at frame [0-9]+ \\(KindBCharacter, state ")))
      << out;
  // The swing is the attack state the command leads to; the hit comes while it walks.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body struck 10000000002 at frame [0-9]+ \\(state 63\\)"))) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body hit 10000000002 at frame [0-9]+ \\(state 1\\)"))) << out;
  std::smatch moved;
  ASSERT_TRUE(std::regex_search(out, moved, std::regex("milestone: body released 10000000002 at frame [0-9]+ \\(moved ([0-9.]+) along x\\)")))
      << out;
  EXPECT_GT(std::stof(moved[1]), 1.5f) << "the walk took the keeper past the brambles";
  EXPECT_EQ(SummaryValue(out, "active body"), "none") << "the soul steers itself again";
  // The field's soul glow plays at the body's health (full: 1.2) while the keeper is the player's body, and
  // stops once the soul steers itself again.
  const auto glow = out.find(" health particles SoulGlow scale 1.2 playing\n");
  ASSERT_NE(glow, std::string::npos) << out;
  EXPECT_NE(out.find(" health particles SoulGlow scale 1.2 stopped\n", glow), std::string::npos) << out;
  // The well's view target played its event point's script; the Wanderer lies downed, so F beside
  // him found no holder and his script never played.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: event VillageWell finished at frame [0-9]+\n"))) << out;
  EXPECT_EQ(out.find("event VillageWanderer"), std::string::npos) << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"KindBCharacter", "KindBCharacterLink", "SwitchAnchor", "HitAreaTrigger", "EventHiddenObject",
                           "ChartGatedObject", "ConstantSpinner", "HealthScaledParticle", "EventScriptHolder", "ViewTarget",
                           "ProximityObject", "SoulSkillFlags", "PlayerWatch"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

TEST_F(RunnerBodiesTest, AnotherBodyListedAsTakenIsNotReached) {
  std::ifstream in(kScript);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(root_ / "bodies.txt") << text;
  std::ofstream(root_ / "bodies.milestones") << "body taken 10000000002\nbody taken 10000000001\n";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input " + (root_ / "bodies.txt").string() + kDay + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("orvane: milestone 2 of 2, 'body taken 10000000001', was not reached by the last frame"),
            std::string::npos)
      << out;
}

}  // namespace runner_bodies_test
