// The mesh tools of the samples scene on the samples road (content/input/samples.txt): the outline
// builders log what they built, the bakers fill their targets, the tools widen their meshes' bounds, and
// Space bakes the mesh source into a plain renderer.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace runner_sample_meshes_test {

using support::RunRunner;
using support::SummaryValue;

class RunnerSampleMeshesTest : public support::RunnerFolderTest {
 protected:
  RunnerSampleMeshesTest() : RunnerFolderTest("orvane-runner-sample-meshes-") {}
};

TEST_F(RunnerSampleMeshesTest, TheMeshToolsBuildAndBakeFromTheSceneMesh) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level info --scene Samples --input content/input/samples.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  // The tile: one quad (two triangles, five edges); the step: two quads of four corners each, the top one
  // facing up.
  for (const char* line : {"WireframeSubmesh: 6 triangle indices", "WireframeSubmesh: 5 edges",
                           "MeshSplitter: 1 sub-meshes, 12 triangle indices", "MeshSplitter: 5 edges"})
    EXPECT_TRUE(support::Has(out, line)) << line << "\n" << out;
  EXPECT_TRUE(support::Has(out, " meshes UvBake baked 8 vertices, SkinBake collider 8 vertices, Block extents (1, 0.25, 1), "
                                "BakeStone waits to bake"))
      << out;
  // Space (frame 2160) bakes the stone: its source is gone.
  EXPECT_TRUE(support::Has(out, " meshes UvBake baked 8 vertices, SkinBake collider 8 vertices, Block extents (1, 0.25, 1)"))
      << out;
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"WireframeSubmesh", "MeshSplitter", "MeshBaker", "SkinnedColliderBaker", "MeshTools", "MeshSource",
                           "MeshBakeTrigger"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_sample_meshes_test
