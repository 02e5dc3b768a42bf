// The guard road: the taken Wanderer guards the Warden's hound's leap. The guarded hit fills the partner's
// link gauge and staggers the hound, whose parry notice opens the HUD's prompt marker (the world slowed
// while its window is open); the swing in the window is the finishing blow, which tops the gauge up; the
// special then starts the buff skill, whose timed effects show as icons and on the status page.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_guard_test {

using support::RunRunner;

constexpr const char* kScript = "content/input/guard.txt";

class RunnerGuardTest : public support::RunnerFolderTest {
 protected:
  RunnerGuardTest() : RunnerFolderTest("orvane-runner-guard-") {}
};

int FrameOf(const std::string& out, const std::string& line) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(line + " at frame ([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

TEST_F(RunnerGuardTest, TheGuardedLeapFillsTheGaugeOpensThePromptAndTheSpecialStartsTheBuff) {
  int status = -1;
  const auto report = root_ / "types.txt";
  const std::string out = RunRunner(std::string("--log-level warn --scene ForestGlade --input ") + kScript + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "19 of 19 listed reached in order")) << out;

  // The guarded hit: the Traveller's Blade's first gain; the finishing blow adds its second and fills it.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body guarded 10000000001 at frame [0-9]+ \\(gauge 40/100\\)\n")))
      << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body skill 10000000001 at frame [0-9]+ \\(state 22, gauge 100/100\\)\n")))
      << out;
  // Blocked, not taken: the guarded body stays in its guard.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body hit 10000000001 at frame [0-9]+ \\(state 64\\)\n"))) << out;

  // The prompt marker over the body: its window slows the world to 0.1, the finishing blow closes it and
  // the world runs at full speed again.
  const int staggered = FrameOf(out, "milestone: unit staggered 20000000004");
  const int open = FrameOf(out, "hud: prompt marker over the active body Body, window open \\(gauge [0-9.]+, body speed 0\\.100\\)");
  const int finisher = FrameOf(out, "milestone: body finisher 10000000001");
  const int closed = FrameOf(out, "hud: prompt marker closed");
  ASSERT_GT(staggered, 0) << out;
  EXPECT_GE(open, staggered) << out;
  EXPECT_GT(finisher, open) << out;
  EXPECT_GT(closed, finisher) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("hud: prompt marker over the active body Body \\(gauge [0-9.]+, body speed 1\\.000\\) at frame " +
                                                std::to_string(finisher) + "\n")))
      << out;

  // The buff's two timed effects (the first group's rows), each with its icon and its time running down.
  const int skill = FrameOf(out, "milestone: body skill 10000000001");
  for (const char* icon : {"timed icon 0 single \\(-1, 1\\), icon icon_buff_strength", "timed icon 1 single \\(-1, 2\\), icon icon_buff_trunk"}) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex(std::string("hud: ") + icon + " \\(([0-9.]+) s of 10\\.000 left\\) at frame ([0-9]+)\n")))
        << icon << "\n" << out;
    EXPECT_LT(std::stof(m[1]), 10.0f) << icon;
    EXPECT_GT(std::stoi(m[2]), skill) << icon;
  }
  // The status page opened during the buff shows its one special section with the buff's texts.
  EXPECT_TRUE(std::regex_search(
      out, std::regex("hud: status special section 'Traveller's Resolve' 'Strength and trunk rise for a while\\.' at frame [0-9]+\n")))
      << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"PromptMarker", "TimedEffectIcon", "SpecialEffectSection"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_GT(types.at(type).first, 0) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
}

}  // namespace runner_guard_test
