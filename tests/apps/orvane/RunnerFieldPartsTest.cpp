// The field-parts road (content/input/field-parts.txt, in the glade): the glade's small field parts,
// each doing its job as the scene builds.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace runner_field_parts_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/field-parts.txt";
// roads.list plays the road the same way.
constexpr const char* kGlade = " --scene ForestGlade";

class RunnerFieldPartsTest : public support::RunnerFolderTest {
 protected:
  RunnerFieldPartsTest() : RunnerFolderTest("orvane-runner-field-parts-") {}
};

TEST_F(RunnerFieldPartsTest, TheGladesFieldPartsActAsItBuilds) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level info --input ") + kScript + kGlade + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "3 of 3 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;

  // Each part's line, as the glade shows it once built.
  for (const char* line : {
           // A console-only sign wakes hidden on this desktop build; the way stone takes the desktop pose.
           " platform ConsoleSign hidden",
           " poses WayStone at (3, 0, 5) turned (0, 90, 0) scaled (1, 2, 1)",
           // The backdrop's set-up tied its x to the camera brain's (one source) and removed itself.
           " camera follow Backdrop follows the camera's x (1 source, active) at x 0",
           // The east exit is closed: only the west one counts.
           " exits GladeExits 1 of 2 open, x -9 to -9",
           // Off the ground, a fall is put back at the marker's depth.
           " fall recovery a fall at (100, -30, 9) is put back at (100, 0, 1.5) (FallStart)",
           // The mist wakes while the director still names the village it leaves, no sub-area: it hides.
           " map flags GladeMist hidden",
           // The soul arrives inside the warm-up trigger: the event player is ready, the trigger off.
           " warm-up EventWarmup done (collider off), the event player is ready",
           " placers GladeRegistry(Clone) placer has its registry, GladeRegistry(Clone) link has its placer",
       })
    EXPECT_TRUE(support::Has(out, line)) << line << "\n" << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"PlatformActivation", "PlatformTransform", "CameraXFollowSetup", "ExitPointSet",
                           "StartMarker", "MapFlagVisibility", "EventPlayerWarmupTrigger", "FieldObjectPlacer",
                           "FieldObjectPlacerLink"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_field_parts_test
