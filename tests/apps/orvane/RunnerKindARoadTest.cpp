// The kind-A road (content/input/kind-a.txt, in the forest glade): the Thornling's event point hands control
// to it; the player swings at the Glade Stump, shoots a skill's bolt at it, jumps, and a second event point
// gives the control back. The parts the bodies
// carry, read from the runner's part lines, and the types they are made of.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_kinda_road_test {

using support::RunRunner;
using support::PartFrame;
using support::SummaryValue;

constexpr const char* kScript = "content/input/kind-a.txt";
constexpr const char* kGlade = " --scene ForestGlade";

class RunnerKindARoadTest : public support::RunnerFolderTest {
 protected:
  RunnerKindARoadTest() : RunnerFolderTest("orvane-runner-kinda-") {}
};

TEST_F(RunnerKindARoadTest, TheThornlingIsTakenSwingsShootsLandsAndIsReleased) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out =
      RunRunner(std::string("--log-level warn --input ") + kScript + kGlade + Data() + " --report-types " + report.string(),
                status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "10 of 10 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  EXPECT_EQ(SummaryValue(out, "active body"), "none") << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body taken 10000000003 at frame [0-9]+ \\(KindACharacter, state 0\\)")))
      << out;
  // The script's last line rests it: from the resting posture (9) the swings are the attack chain (17).
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body struck 10000000003 at frame [0-9]+ \\(state 17\\)"))) << out;

  // Each swing reaches the stump's hit log: its freeze holds the stump and the Thornling for the attack's
  // whole seconds (none here), so it is let go on the next frame.
  const long frozen = PartFrame(out, "20000000005 frozen by a hit");
  ASSERT_GT(frozen, 0) << out;
  EXPECT_EQ(PartFrame(out, "20000000005 not frozen", out.find("part: frame " + std::to_string(frozen))), frozen + 1)
      << out;
  // The skill attack (38): its hit cue shoots the bolt that carries the attack (an AttackHitCollider made by
  // the state's hit module), which strikes the stump; the skill's cost takes the stamina below 1, which slows
  // the Thornling's animation to 0.8, until the stamina comes back.
  const long skill = PartFrame(out, "10000000003 not frozen in state 38");
  ASSERT_GT(skill, frozen) << out;
  const long shot = PartFrame(out, "20000000005 frozen by a hit", out.find("part: frame " + std::to_string(skill)));
  EXPECT_GT(shot, skill) << out;
  EXPECT_NE(out.find("part: frame " + std::to_string(shot) + " 10000000003 not frozen in state 38"), std::string::npos)
      << out;
  const long slowed = PartFrame(out, "10000000003 animation speed 0.80");
  EXPECT_GE(slowed, skill) << out;
  EXPECT_GT(PartFrame(out, "10000000003 animation speed 1.00", out.find("part: frame " + std::to_string(slowed))), slowed)
      << out;
  // The skill's clip carries root motion: the model's probe reads it from the skill's first frame, not before.
  EXPECT_NE(out.find("part: frame " + std::to_string(skill) + " 10000000003 not frozen in state 38"), std::string::npos);
  EXPECT_NE(out.find("root motion seen", out.find("part: frame " + std::to_string(skill))), std::string::npos) << out;
  EXPECT_NE(out.find("10000000003 root motion none yet"), std::string::npos) << out;
  EXPECT_GT(out.find("10000000003 root motion seen"), out.find("part: frame " + std::to_string(skill))) << out;
  // The stump is the variant: its machine keeps its default state through the hits.
  EXPECT_NE(out.find("20000000005 not frozen in state 0"), std::string::npos) << out;

  // The jump: airborne (12), the landing (16) on the glade's ground, whose marker gives the landing's sound.
  const long airborne = PartFrame(out, "10000000003 not frozen in state 12");
  ASSERT_GT(airborne, skill) << out;
  const long landed = PartFrame(out, "10000000003 not frozen in state 16");
  EXPECT_GT(landed, airborne) << out;
  EXPECT_EQ(PartFrame(out, "Ground surface 2: 1 steps, last se_land_stone"), landed) << out;

  // The event point further west gives the control back.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body released 10000000003 at frame [0-9]+ \\(moved [0-9.]+ along x\\)")))
      << out;
  // Its bumper stays on while it stands (it is never downed here).
  EXPECT_NE(out.find("10000000003 Bumper 1 on"), std::string::npos) << out;
  EXPECT_EQ(out.find("10000000003 Bumper off"), std::string::npos) << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"KindAVariantCharacter", "HitFreezeListener", "State77ColliderSwitch", "AnimatorMotionProbe",
                           "StaminaAnimationSpeed", "GroundSurfaceMarker"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
  ASSERT_TRUE(types.contains("AttackHitCollider"));
  EXPECT_EQ(types.at("AttackHitCollider").second, "code");
}

}  // namespace runner_kinda_road_test
