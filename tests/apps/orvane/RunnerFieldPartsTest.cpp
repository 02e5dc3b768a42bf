// The field-parts road (content/input/field-parts.txt, in the glade): the glade's small field parts,
// each doing its job as the scene builds. The field-gates road (content/input/field-gates.txt, in the
// glade): a map event left pending by a script is launched by the map graph when the map change ends,
// its line shows in the glade's own message window and its backlog opens and closes, and the glade's
// field camera takes the script's path points.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_field_parts_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/field-parts.txt";
constexpr const char* kGatesScript = "content/input/field-gates.txt";
// roads.list plays both roads the same way.
constexpr const char* kGlade = " --scene ForestGlade";

class RunnerFieldPartsTest : public support::RunnerFolderTest {
 protected:
  RunnerFieldPartsTest() : RunnerFolderTest("orvane-runner-field-parts-") {}

  // Plays a glade road with its types reported into report_.
  std::string Play(const char* script, int& status) {
    return RunRunner(std::string("--log-level info --input ") + script + kGlade + Data() + " --report-types " +
                         report_.string(),
                     status);
  }

  const std::filesystem::path report_ = root_ / "types.txt";
};

TEST_F(RunnerFieldPartsTest, TheGladesFieldPartsActAsItBuilds) {
  int status = -1;
  const std::string out = Play(kScript, status);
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

  const auto types = support::ReadTypeReport(report_);
  for (const char* type : {"PlatformActivation", "PlatformTransform", "CameraXFollowSetup", "ExitPointSet",
                           "StartMarker", "MapFlagVisibility", "EventPlayerWarmupTrigger", "FieldObjectPlacer",
                           "FieldObjectPlacerLink"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

TEST_F(RunnerFieldPartsTest, APendingMapEventIsLaunchedWhereItNamesTheMap) {
  int status = -1;
  const std::string out = Play(kGatesScript, status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "8 of 8 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;

  // In order: nothing pending on arrival; the horn leaves the glade's event pending; the launched
  // event clears it; its backlog opens and closes; its path points reach the field camera.
  const size_t none = out.find(" map event pending none on map 4, the map graph has its launcher");
  const size_t pending = out.find(" map event pending '4' on map 4, the map graph has its launcher");
  const size_t cleared = out.find(" map event pending '0' on map 4, the map graph has its launcher");
  const size_t open = out.find(" event log EventLog: 4 plays, its log open");
  const size_t closed = out.find(" event log EventLog: 4 plays, its log closed", open);
  const size_t moved = out.find(" field camera VirtualCamera is the camera service, noise 0/0, follows CameraAnchor, path x -3 3");
  ASSERT_NE(none, std::string::npos) << out;
  ASSERT_NE(pending, std::string::npos) << out;
  ASSERT_NE(cleared, std::string::npos) << out;
  ASSERT_NE(open, std::string::npos) << out;
  ASSERT_NE(closed, std::string::npos) << out;
  ASSERT_NE(moved, std::string::npos) << out;
  EXPECT_LT(none, pending);
  EXPECT_LT(pending, cleared);
  EXPECT_LT(cleared, open);
  EXPECT_LT(open, closed);
  EXPECT_LT(closed, moved);
  // The launched event's line shows in the glade's own message window, which its binder handed over.
  EXPECT_NE(out.find(" messages lines go to GladeWindow, a line shows", cleared), std::string::npos) << out;
  // The glade's camera wakes still, on its authored path.
  EXPECT_TRUE(support::Has(out, " field camera VirtualCamera is the camera service, noise 0/0, follows CameraAnchor, path x -6 6"))
      << out;

  const auto types = support::ReadTypeReport(report_);
  for (const char* type : {"EventScriptLauncher", "EventServiceBinder", "EventLogToggle", "FieldCameraController"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_field_parts_test
