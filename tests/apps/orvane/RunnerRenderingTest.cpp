// What the running game draws: the bundled pipeline's renderer features, counted by the summary's
// draws line.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

class RunnerRenderingTest : public support::RunnerFolderTest {
 protected:
  RunnerRenderingTest() : RunnerFolderTest("orvane-runner-rendering-") {}
};

TEST_F(RunnerRenderingTest, TheBundledPipelineDrawsEachFrameThroughTheGamesRendererFeatures) {
  int status = -1;
  const std::string out = RunRunner("--log-level off" + Data(), status);
  ASSERT_EQ(status, 0) << out;
  // The village at the end: the field camera and the HUD's, each through the screen tint and the colour copy.
  EXPECT_TRUE(std::regex_search(
      out, std::regex("\ndraws: 6 in the last frame \\(CameraColorCopyFeature/CameraColorCopyPass 2, "
                      "CameraColorCopyFeature/GlobalTextureDrawPass 2, MaterialFloatFeature/MaterialFloatPass 2\\); "
                      "[0-9]+ in the run \\(")))
      << out;
  // In the forest the highlight feature draws the highlights that the characters' triggers turn on.
  EXPECT_TRUE(std::regex_search(out, std::regex("in the run \\([^)]*HighlightRenderFeature/HighlightRenderPass [1-9]")))
      << out;
}

}  // namespace
