// The field-objects road (content/input/field-objects.txt, in the village by day): the signpost's
// lookout casts around itself when space goes down and logs the kind of the nearest tagged object.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace runner_field_objects_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/field-objects.txt";
// The signpost stands in the village by day (roads.list plays the road the same way).
constexpr const char* kDay = " --scene Village_Day";

class RunnerFieldObjectsTest : public support::RunnerFolderTest {
 protected:
  RunnerFieldObjectsTest() : RunnerFolderTest("orvane-runner-field-objects-") {}
};

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(RunnerFieldObjectsTest, TheLookoutNamesTheSignOncePerPress) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level info --input ") + kScript + kDay + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "3 of 3 listed reached in order")) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  // The key is held for ten frames: only the frame it went down casts.
  EXPECT_EQ(Count(out, "Target found: a sign"), 1u) << out;
  EXPECT_EQ(Count(out, "Target found: a person") + Count(out, "Target found: a chest"), 0u) << out;

  // By day the village shows variant 1: the night stall goes, the banner's binders write the day entry.
  EXPECT_TRUE(support::Has(out, " variants variant 1, NightStall hidden, Banner vector 1 (0.25, 0.05) 0.12, Banner texture "
                                "BannerDay 1"))
      << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"SpaceKeyInput", "ProximityTargetSearch", "TargetLogger", "SceneObjectRegistry",
                           "VariantObjectToggle", "VectorMaterialBinder", "TextureMaterialBinder"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_field_objects_test
