// The briarling road (content/input/briarling.txt, in the forest glade): the soul takes the Briarling, a
// kind-A body lying downed, by the switch; its rising ends in its switch flash, which grows out of the body
// and fades away; the switch again leaves it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_briarling_test {

using support::RunRunner;
using support::PartFrame;
using support::SummaryValue;

class RunnerBriarlingTest : public support::RunnerFolderTest {
 protected:
  RunnerBriarlingTest() : RunnerFolderTest("orvane-runner-briarling-") {}
};

size_t LineOf(const std::string& out, long frame) { return out.find("part: frame " + std::to_string(frame) + " "); }

TEST_F(RunnerBriarlingTest, TheDownedBodyRisesUnderItsSwitchFlash) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level warn --input content/input/briarling.txt --scene ForestGlade") +
                                        Data() + " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "5 of 5 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  EXPECT_EQ(SummaryValue(out, "active body"), "none") << out;

  // Taken from the downed pose: the switch-in of a lying body (60).
  std::smatch taken;
  ASSERT_TRUE(std::regex_search(out, taken, std::regex("milestone: body taken 10000087001 at frame ([0-9]+) \\(KindACharacter, state 60\\)")))
      << out;
  const long takenAt = std::stol(taken[1]);

  // The flash comes out of the rising body once: at no size and in full colour, it grows to 0.3 and then
  // fades to nothing, and is gone about three seconds after it came.
  const long shown = PartFrame(out, "ThornlingFlash(Clone) out scale 0.0 alpha 1.0");
  ASSERT_GT(shown, 0) << out;
  EXPECT_LT(std::abs(shown - takenAt), 120) << out;
  const long grown = PartFrame(out, "ThornlingFlash(Clone) out scale 0.3 alpha 1.0", LineOf(out, shown));
  ASSERT_GT(grown, shown) << out;
  const long faded = PartFrame(out, "ThornlingFlash(Clone) out scale 0.3 alpha 0.0", LineOf(out, grown));
  ASSERT_GT(faded, grown) << out;
  // The body parts' first line after the fade that no longer names the flash (the Thornling's comes first).
  long goneAt = -1;
  const std::regex parts("part: frame ([0-9]+) (10000000003 not frozen[^\n]*)");
  for (auto it = std::sregex_iterator(out.begin() + static_cast<long>(LineOf(out, faded)), out.end(), parts);
       it != std::sregex_iterator(); ++it)
    if ((*it)[2].str().find("ThornlingFlash") == std::string::npos) {
      goneAt = std::stol((*it)[1]);
      break;
    }
  ASSERT_GT(goneAt, faded) << out;
  EXPECT_GE(goneAt - shown, 170) << out;
  EXPECT_LE(goneAt - shown, 200) << out;
  EXPECT_EQ(out.find("ThornlingFlash(Clone) absorbing"), std::string::npos) << out;
  EXPECT_EQ(PartFrame(out, "ThornlingFlash", LineOf(out, goneAt)), -1) << out;

  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body released 10000087001 at frame [0-9]+"))) << out;

  const auto types = support::ReadTypeReport(report);
  ASSERT_TRUE(types.contains("MaterialColorFlash"));
  EXPECT_EQ(types.at("MaterialColorFlash").second, "content");
}

}  // namespace runner_briarling_test
