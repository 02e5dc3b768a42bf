// The codices road: on the data folder of a whole play-through, the save point's slot loaded, the
// forest's old stone raises the first milestone flag and clears the game, the level is counted again
// and the system menu's codices unlock; the food codex shows the food the play-through ate.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_codices_test {

using support::RunRunner;

// The report's lines under the prefix ("food codex: ..."), in order, without their frames.
std::vector<std::string> Lines(const std::string& out, const std::string& prefix) {
  const std::regex line("info: (" + prefix + ": [^\n]*) at frame [0-9]+\n");
  std::vector<std::string> lines;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    lines.push_back((*it)[1]);
  return lines;
}

class RunnerCodicesTest : public support::RunnerFolderTest {
 protected:
  RunnerCodicesTest() : RunnerFolderTest("orvane-runner-codices-") {}
};

TEST_F(RunnerCodicesTest, TheOldStoneUnlocksTheCodicesAndTheFoodCodexShowsTheEatenFood) {
  int status = -1;
  const std::string play =
      RunRunner(std::string("--log-level off --input content/input/play-through.txt") + Data(), status);
  ASSERT_EQ(status, 0) << play;

  const auto report = root_ / "types.txt";
  const std::string out = RunRunner(
      std::string("--log-level off --input content/input/codices.txt") + Data() + " --report-types " + report.string(),
      status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestones: [0-9]+ reached, ([0-9]+) of \\1 listed reached in order")))
      << out;
  // At level 1 the carousel steps from the world chart over both codices to the tutorials; the stone's
  // end counts level 2, so E stops on each codex (the listed milestones).
  EXPECT_TRUE(support::Has(out, "save map -1 at (0, 0, 0), the game cleared")) << out;

  EXPECT_EQ(Lines(out, "food state"), std::vector<std::string>{"food state: eaten 1"});
  EXPECT_EQ(Lines(out, "food codex"),
            (std::vector<std::string>{"food codex: rows \"Grilled Fish\", \"---\" not obtained; selected 0",
                                      "food codex: closed"}))
      << "the eaten fish is named; the listed food not eaten keeps the placeholder";
  // The cursor's first row: the fish's effects (its group's lines), its text and its picture.
  EXPECT_EQ(Lines(out, "food detail"),
            std::vector<std::string>{"food detail: \"Restores 20 HP\\n---\\n\" \"A common herb that closes small "
                                     "wounds.\" with picture food_fish"});

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"FoodCodexScreen", "FoodCodexView", "CodexRowButton"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_codices_test
