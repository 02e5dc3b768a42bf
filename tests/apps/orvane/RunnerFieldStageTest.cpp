// The glade's stage root carries the frame-rate limiter: on the effects road (--scene ForestGlade) it
// lifts the engine's frame-rate cap and, in full screen, drives the vertical sync divisor.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace runner_field_stage_test {

using support::RunRunner;
using support::SummaryValue;

class RunnerFieldStageTest : public support::RunnerFolderTest {
 protected:
  RunnerFieldStageTest() : RunnerFolderTest("orvane-runner-field-stage-") {}
};

TEST_F(RunnerFieldStageTest, TheGladesLimiterLiftsTheCapAndSetsTheVSyncDivisor) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level warn --scene ForestGlade --input content/input/effects.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "3 of 3 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  ASSERT_EQ(SummaryValue(out, "resolution"), "1920x1080, full screen");
  // Outside the glade the settings give 60 and no vertical sync; the limiter's own loop paces the frames.
  EXPECT_EQ(SummaryValue(out, "frame rate"), "-1") << out;
  EXPECT_EQ(SummaryValue(out, "vertical sync"), "on") << "divisor 1: the refresh rate is not above the target";
  const auto types = support::ReadTypeReport(report);
  ASSERT_TRUE(types.count("FrameRateLimiter"));
  EXPECT_EQ(types.at("FrameRateLimiter").second, "content");
}

}  // namespace runner_field_stage_test
