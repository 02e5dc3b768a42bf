// The effects road (content/input/effects.txt, in the glade): the effect components the field scenes
// and the characters carry, each doing its job on the road.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace runner_effects_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/effects.txt";
// roads.list plays the road the same way.
constexpr const char* kGlade = " --scene ForestGlade";

class RunnerEffectsTest : public support::RunnerFolderTest {
 protected:
  RunnerEffectsTest() : RunnerFolderTest("orvane-runner-effects-") {}

  void SetUp() override {
    const auto report = root_ / "types.txt";
    int status = -1;
    out_ = RunRunner(std::string("--log-level info --input ") + kScript + kGlade + Data() + " --report-types " +
                         report.string(),
                     status);
    ASSERT_EQ(status, 0) << out_;
    types_ = support::ReadTypeReport(report);
  }

  void ExpectFromContent(std::initializer_list<const char*> names) const {
    for (const char* type : names) {
      ASSERT_TRUE(types_.contains(type)) << type;
      EXPECT_EQ(types_.at(type).second, "content") << type;
    }
  }

  std::string out_;
  std::map<std::string, std::pair<int, std::string>> types_;
};

TEST_F(RunnerEffectsTest, TheGladesEffectsShowOnTheRoad) {
  EXPECT_TRUE(support::Has(out_, "3 of 3 listed reached in order")) << out_;
  EXPECT_EQ(SummaryValue(out_, "errors logged"), "0") << out_;
  ExpectFromContent({"MaterialCache", "DecalSpawner", "DecalAt"});
  // The spot's mark is shown at once: its projector launched with a material copy of its own, fully faded in.
  EXPECT_TRUE(support::Has(out_, " marks 1 (fade 1)")) << out_;

  ExpectFromContent({"AmbientAudioSource"});
  // The glade's camera carries no listener: the ambience adds one before it plays.
  EXPECT_TRUE(support::Has(out_, " ambience GladeAmbience plays GladeWind looped, a listener hears it")) << out_;

  // The motes' graph takes its noise texture and the shape filter's mesh through its binders.
  ExpectFromContent({"VfxTextureBinder", "VfxMeshFilterBinder"});
  EXPECT_TRUE(support::Has(out_, " graphs GladeMotes Texture MoteNoise, GladeMotes Mesh Mote")) << out_;
}

}  // namespace runner_effects_test
