// What the running game draws: the bundled pipeline's renderer features, counted by the summary's
// draws line.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

// The runner's highlight timeline: each line's frame and the objects drawn from it on.
struct HighlightTimeline {
  std::vector<std::pair<int, std::set<std::string>>> lines;

  explicit HighlightTimeline(const std::string& out) {
    const std::regex line("highlight: frame ([0-9]+) draws (.*)");
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);) {
      std::smatch m;
      if (!std::regex_match(text, m, line)) continue;
      std::set<std::string> objects;
      std::istringstream names(m[2].str());
      for (std::string name; std::getline(names, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        if (name != "nothing") objects.insert(name);
      }
      lines.emplace_back(std::stoi(m[1].str()), std::move(objects));
    }
  }
  // What the highlight feature drew in that frame.
  std::set<std::string> At(int frame) const {
    std::set<std::string> drawn;
    for (const auto& [from, objects] : lines)
      if (from <= frame) drawn = objects;
    return drawn;
  }
  static bool Holds(const std::set<std::string>& objects, const std::string& character) {
    for (const std::string& o : objects)
      if (o.ends_with(character + "/Body/Model/Mesh")) return true;
    return false;
  }
};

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

// The rendering road: the pointer on the forest's hound hovers it, a click selects it (it stays drawn
// once the pointer leaves), a second click unselects it; the pointer on the Wanderer draws no hound.
TEST_F(RunnerRenderingTest, ThePointerOnTheHoundDrawsItsRendererWhileItIsHoveredOrSelected) {
  int status = -1;
  const auto report = root_ / "types.txt";
  const std::string out = RunRunner("--log-level info --input content/input/rendering.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  ASSERT_TRUE(support::Has(out, "milestones: 5 reached, 5 of 5 listed reached in order")) << out;
  const HighlightTimeline timeline(out);
  const struct {
    int frame;
    bool hound;
    const char* what;
  } cases[] = {
      {1499, false, "before the pointer comes"},      {1500, true, "the pointer on the hound"},
      {1559, true, "still on it"},                    {1560, false, "the pointer on empty ground"},
      {1650, false, "the pointer on the Wanderer"},   {1740, true, "on the hound again"},
      {1800, true, "selected, the pointer gone"},     {1835, true, "unselected, still under the pointer"},
      {1840, false, "unselected and left"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HighlightTimeline::Holds(timeline.At(c.frame), "enm_hound"), c.hound) << c.what << " (frame " << c.frame << ")\n" << out;
  // The hover adds the hound's renderer and nothing else: the Wanderer's own trigger has it drawn throughout.
  std::set<std::string> added = timeline.At(1500);
  for (const std::string& o : timeline.At(1499)) added.erase(o);
  ASSERT_EQ(added.size(), 1u) << out;
  EXPECT_TRUE(HighlightTimeline::Holds(added, "enm_hound")) << out;
  EXPECT_TRUE(HighlightTimeline::Holds(timeline.At(1650), "chr_wanderer")) << out;
  // The forest's highlight logger names the object the manager is about to select (the click on the
  // hound's sprite) and to unselect (the second click).
  const auto selected = out.find("Mesh is about to be highlighted\n");
  ASSERT_NE(selected, std::string::npos) << out;
  EXPECT_NE(out.find("Mesh is about to be unhighlighted\n", selected), std::string::npos) << out;
  // The hedge's occluder takes up its leaves when it is enabled; its platform tint colours them through the
  // renderer's property block (this platform takes the default setting).
  EXPECT_TRUE(support::Has(out, " occluders Hedge (1 renderers)")) << out;
  EXPECT_TRUE(support::Has(out, " tints Leaves (0.6, 0.85, 0.5, 1)")) << out;
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"HighlightOccluder", "HighlightLogger", "RendererTint"}) {
    ASSERT_TRUE(types.contains(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace
