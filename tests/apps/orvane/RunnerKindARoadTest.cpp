// The kind-A road (content/input/kind-a.txt, in the forest glade): the Thornling's event point hands control
// to it; the player walks it to the Glade Stump, swings at it, jumps and leaves it. The parts the bodies
// carry, read from the runner's part lines, and the types they are made of.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_kinda_road_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/kind-a.txt";
constexpr const char* kGlade = " --scene ForestGlade";

class RunnerKindARoadTest : public support::RunnerFolderTest {
 protected:
  RunnerKindARoadTest() : RunnerFolderTest("orvane-runner-kinda-") {}
};

// The frame of the first part line after `from` that holds `text`; -1 when there is none.
long PartFrame(const std::string& out, const std::string& text, size_t from = 0) {
  const std::regex line("part: frame ([0-9]+) [^\n]*");
  for (auto it = std::sregex_iterator(out.begin() + static_cast<long>(from), out.end(), line);
       it != std::sregex_iterator(); ++it)
    if (it->str().find(text) != std::string::npos) return std::stol((*it)[1]);
  return -1;
}

TEST_F(RunnerKindARoadTest, TheThornlingIsTakenSwingsAtTheStumpLandsAndIsReleased) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out =
      RunRunner(std::string("--log-level warn --input ") + kScript + kGlade + Data() + " --report-types " + report.string(),
                status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "8 of 8 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  EXPECT_EQ(SummaryValue(out, "active body"), "none") << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body taken 10000000003 at frame [0-9]+ \\(KindACharacter, state 0\\)")))
      << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body struck 10000000003 at frame [0-9]+ \\(state 17\\)"))) << out;

  // Each swing reaches the stump's hit log: its freeze holds the stump and the Thornling for the attack's
  // whole seconds (none here), so it is let go on the next frame.
  const long frozen = PartFrame(out, "20000000005 frozen by a hit");
  ASSERT_GT(frozen, 0) << out;
  EXPECT_EQ(PartFrame(out, "20000000005 not frozen", out.find("part: frame " + std::to_string(frozen))), frozen + 1)
      << out;
  // The stump is the variant: its machine keeps its default state through the swings.
  EXPECT_NE(out.find("20000000005 not frozen in state 0"), std::string::npos) << out;

  // The jump: airborne (12), the landing (16) on the glade's ground, whose marker gives the landing's sound.
  const long airborne = PartFrame(out, "10000000003 not frozen in state 12");
  ASSERT_GT(airborne, 0) << out;
  const long landed = PartFrame(out, "10000000003 not frozen in state 16");
  EXPECT_GT(landed, airborne) << out;
  EXPECT_EQ(PartFrame(out, "Ground surface 2: 1 steps, last se_land_stone"), landed) << out;

  // The switch back: the wait pose (58) until its signal, then the unlinked pose (59) as the soul leaves.
  const long waiting = PartFrame(out, "10000000003 not frozen in state 58");
  ASSERT_GT(waiting, landed) << out;
  EXPECT_GT(PartFrame(out, "10000000003 not frozen in state 59"), waiting) << out;

  // The Thornling's other parts: its bumper stays on while it stands, its animation keeps the speed its
  // stamina gives.
  EXPECT_NE(out.find("10000000003 Bumper 1 on"), std::string::npos) << out;
  EXPECT_EQ(out.find("10000000003 Bumper off"), std::string::npos) << out;
  EXPECT_NE(out.find("10000000003 animation speed 1.00"), std::string::npos) << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"KindAVariantCharacter", "HitFreezeListener", "State77ColliderSwitch", "AnimatorMotionProbe",
                           "StaminaAnimationSpeed", "GroundSurfaceMarker"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_kinda_road_test
