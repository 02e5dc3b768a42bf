// The codices road: on the data folder of a whole play-through, the save point's slot loaded, the
// forest's old stone raises the first milestone flag and clears the game, the level is counted again
// and the system menu's codices unlock; the body codex shows the bodies the play-through took, the food
// codex the food it ate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_codices_test {

using support::RunRunner;

class RunnerCodicesTest : public support::RunnerFolderTest {
 protected:
  RunnerCodicesTest() : RunnerFolderTest("orvane-runner-codices-") {}
};

TEST_F(RunnerCodicesTest, TheOldStoneUnlocksTheCodicesWhichShowTheTakenBodiesAndTheEatenFood) {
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

  EXPECT_EQ(support::InfoLines(out, "food state"), std::vector<std::string>{"food state: eaten 1 3"});
  EXPECT_EQ(support::InfoLines(out, "food codex"),
            (std::vector<std::string>{"food codex: rows \"Grilled Fish\", \"---\" not obtained; selected 0",
                                      "food codex: closed"}))
      << "the eaten fish is named; the listed food not eaten keeps the placeholder";
  // The cursor's first row: the fish's effects (its group's lines), its text and its picture.
  EXPECT_EQ(support::InfoLines(out, "food detail"),
            std::vector<std::string>{"food detail: \"Restores 20 HP\\n---\\n\" \"A common herb that closes small "
                                     "wounds.\" with picture food_fish"});

  // The body codex: the bodies the game state holds (the Wanderer's number 1, the hound's 3, and the
  // glade's battle's 6 and 5) are named; the tabs are the special group and the kinds 1 to 4.
  EXPECT_EQ(support::InfoLines(out, "body state"), std::vector<std::string>{"body state: taken 1 3 6 5"});
  const std::string tabs =
      "body codex: tabs \"Companions\", \"People\", \"Beasts\", \"Spirits\", \"Constructs\"; on tab ";
  EXPECT_EQ(support::InfoLines(out, "body codex"),
            (std::vector<std::string>{tabs + "0", "body codex: tab \"Companions\" rows \"Wanderer\"; selected 0",
                                      tabs + "0", tabs + "1", "body codex: tab \"People\" rows none; selected 0",
                                      tabs + "1", tabs + "2",
                                      "body codex: tab \"Beasts\" rows \"Moss Hound\"; selected 0", tabs + "2",
                                      "body codex: closed"}))
      << "cancel on the rows returns to the tab they were opened from";
  // The Wanderer (kind 1) at 1.5 x its scale, its tall picture fitted into the 300-unit frame; the hound
  // without a title or pictures of its own; an empty tab and the tab level show their hints.
  const std::string tabHint = "body detail: empty, hint \"Choose a kind.\"";
  EXPECT_EQ(support::InfoLines(out, "body detail"),
            (std::vector<std::string>{
                "body detail: empty, hint \"\"", tabHint,
                "body detail: \"The Wanderer\" \"A traveller who fell asleep by the forest path.\" portrait "
                "face_wanderer picture ill_wanderer 150x300 model Model scale 1.5",
                tabHint, "body detail: empty, hint \"Choose a body.\"", tabHint,
                "body detail: none \"A hound of the old forest, its coat grown over with moss.\" model Model scale 1",
                tabHint}));

  // The status page's skill information panel (the load's slot page, then the menu on the way): the fish
  // eaten changes no meal modifier and makes no dish, and no buff runs, so every row stays hidden; the
  // Wanderer is controlled.
  EXPECT_EQ(support::InfoLines(out, "meal state"), std::vector<std::string>{"meal state: modifiers neutral, dish -1"});
  const std::string neutral = "skill info: rates none; no dish; no buff; control mark on";
  EXPECT_EQ(support::InfoLines(out, "skill info"),
            (std::vector<std::string>{neutral, "skill info: closed", neutral, "skill info: closed"}));

  // The status page's play records: the leading food, defeated character and item, as the record holds them.
  const std::vector<std::string> state = support::InfoLines(out, "record state");
  ASSERT_EQ(state.size(), 1u) << out;
  const std::smatch defeated = [&state] {
    std::smatch m;
    std::regex_match(state[0], m, std::regex("record state: most eaten \"Grilled Fish\", most defeated (\"[^\"]+\")"));
    return m;
  }();
  ASSERT_FALSE(defeated.empty()) << state[0];
  const std::string records =
      "play records: kind 1 \"Grilled Fish\", kind 2 " + defeated[1].str() + ", kind 0 \"Healing Herb\"";
  EXPECT_EQ(support::InfoLines(out, "play records"),
            (std::vector<std::string>{records, "play records: closed", records, "play records: closed"}));

  // The system page, on the way to the load tab: its fixed labels are written when they start (a frame
  // after the page shows).
  EXPECT_EQ(support::InfoLines(out, "fixed labels"),
            (std::vector<std::string>{"fixed labels: \"\" \"\" \"\"",
                                      "fixed labels: \"ORVANE\" \"Ver. 1.0.0\" \"(C) Orvane Project\"",
                                      "fixed labels: closed"}));

  // The chart page on the way: in the forest by day its area panel marks the forest current and names
  // the day.
  EXPECT_EQ(support::InfoLines(out, "area panel"),
            (std::vector<std::string>{
                "area panel: title \"\", day \"Day 1 Morning\", rows \"Village_Day\", \"Forest_Day\" current",
                "area panel: closed"}));

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"FoodCodexScreen", "FoodCodexView", "CodexRowButton", "BodyCodexScreen", "BodyCodexView",
                           "CodexTabButton", "SkillInfoPanel", "PlayRecordLabel", "FixedTextLabels"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

// Texts missing from the tables: a copy of the content whose body names and codex texts lack the
// Wanderer's name and the tab-level hint. The taken Wanderer's row and the hint show the placeholder
// (not the locked state: its detail still shows).
TEST_F(RunnerCodicesTest, ACodexOpenedWithMissingTextsShowsThePlaceholder) {
  int status = -1;
  const std::string play =
      RunRunner(std::string("--log-level off --input content/input/play-through.txt") + Data(), status);
  ASSERT_EQ(status, 0) << play;

  const auto content = root_ / "content";
  std::filesystem::copy("content", content, std::filesystem::copy_options::recursive);
  const auto write = [](const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
  };
  write(content / "localization/en/CatalogueText.json",
        R"({"type": "string", "entries": {"20000000001": "Moss Hound"}})");
  write(content / "localization/en/CodexText.json",
        R"({"type": "string", "entries": {"SpecialTab": "Companions", "RowHint": "Choose a body."}})");

  const std::string out = RunRunner(
      std::string("--log-level off --input content/input/codices.txt --content ") + content.string() + Data(), status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> rows = support::InfoLines(out, "body codex");
  ASSERT_GE(rows.size(), 2u) << out;
  EXPECT_EQ(rows[1], "body codex: tab \"Companions\" rows \"---\"; selected 0") << "taken, but without a name";
  const std::vector<std::string> details = support::InfoLines(out, "body detail");
  ASSERT_GE(details.size(), 3u) << out;
  EXPECT_EQ(details[1], "body detail: empty, hint \"---\"");
  EXPECT_EQ(details[2],
            "body detail: \"The Wanderer\" \"A traveller who fell asleep by the forest path.\" portrait "
            "face_wanderer picture ill_wanderer 150x300 model Model scale 1.5");
}

}  // namespace runner_codices_test

