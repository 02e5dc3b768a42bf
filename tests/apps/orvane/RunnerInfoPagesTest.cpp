// The information pages road: the system menu's world chart page (opened directly with M) and its
// tutorial index with the book it opens, each page's contents held against the game state it shows.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_info_pages_test {

using support::RunRunner;

constexpr const char* kScript = "content/input/info-pages.txt";

class RunnerInfoPagesTest : public support::RunnerFolderTest {
 protected:
  RunnerInfoPagesTest() : RunnerFolderTest("orvane-runner-info-pages-") {}
};

TEST_F(RunnerInfoPagesTest, TheChartPageAndTheTutorialIndexShowTheRoadsStateAndTheReportListsTheirTypesAsMade) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(
      std::string("--log-level off --input ") + kScript + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestones: [0-9]+ reached, ([0-9]+) of \\1 listed reached in order")))
      << out;

  // A new game in the village: the first unit is open and the route is it alone (the opening's flag
  // raises none of the chart's flags); the page draws the model's states and puts the marker there.
  EXPECT_EQ(support::InfoLines(out, "chart model"),
            std::vector<std::string>{"chart model: units 1 open, 2 locked, 3 locked; route 1"});
  EXPECT_EQ(support::InfoLines(out, "chart page"),
            (std::vector<std::string>{"chart page: nodes 1 open, 2 locked, 3 locked; marker on 1; selected 1",
                                      "chart page: nodes 1 open, 2 locked, 3 locked; marker on 1; selected 2",
                                      "chart page: nodes 1 open, 2 locked, 3 locked; marker on 1; selected 1",
                                      "chart page: closed"}))
      << "the current location is the cursor's default; the arrows move it along the nodes";
  // The open location shows its name, its composed caption (period 1: the first day's daytime) and its
  // picture; the locked node keeps the texts and the first node's picture goes with its selection.
  const std::string open = "chart detail: style 1 \"Orvane Village\" \"Where the soul woke. Day 1 daytime\"";
  EXPECT_EQ(support::InfoLines(out, "chart detail"),
            (std::vector<std::string>{open + " with picture chart_unit_1", open + " without picture",
                                      open + " with picture chart_unit_1"}));
  EXPECT_EQ(support::InfoLines(out, "chart layout"),
            (std::vector<std::string>{"chart layout: expanded", "chart layout: collapsed", "chart layout: expanded"}))
      << "Enter collapses, cancel expands instead of closing the menu";
  EXPECT_TRUE(support::Has(out, "info: chart layout: expanded at frame 1130") &&
              support::Has(out, "info: chart page: closed at frame 1160"))
      << "the cancel of the collapsed chart expands it; only the next one closes the menu";

  // The index lists the two plain topics: Moving (always unlocked) and Fighting, locked until its
  // tutorial is seen; Bodies is a category topic, outside the index's filter.
  EXPECT_EQ(
      support::InfoLines(out, "tutorial index"),
      (std::vector<std::string>{"tutorial index: \"Moving\", \"---\"; selected \"Moving\"",
                                "tutorial index: \"Moving\", \"---\"; selected \"---\"",
                                "tutorial index: \"Moving\", \"---\"; selected \"Moving\"", "tutorial index: closed"}));
  const std::string first = "tutorial book: group 1, page 1 of 2 \"Moving\" \"Tilt the stick to walk.\"";
  EXPECT_EQ(
      support::InfoLines(out, "tutorial book"),
      (std::vector<std::string>{first, "tutorial book: hidden", first,
                                "tutorial book: group 1, page 2 of 2 \"Moving\" \"Hold the run button to run.\""}))
      << "a locked topic hides the book; submit turns its page";

  // The chart page's area panel: the two areas under the night's scene names, the village current; no
  // half-day counted yet (the day label stays empty) and no title in the objective text.
  EXPECT_EQ(support::InfoLines(out, "area state"),
            std::vector<std::string>{"area state: scene Village_Night, half-day 0, objective \"\""});
  EXPECT_EQ(support::InfoLines(out, "area panel"),
            (std::vector<std::string>{
                "area panel: title \"\", day \"\", rows \"Village_Night\" current, \"Forest_Night\"",
                "area panel: closed"}));

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"AreaProgressPanel", "AreaProgressView", "AreaProgressRow", "HudChartHolder", "ChartScreen", "ChartCursor", "ChartLayoutToggle", "ChartScroller",
                           "ChartView", "ChartNode", "CaptionBlock", "TutorialPages", "TutorialIndexList",
                           "TutorialListPages", "TutorialPageLayoutView", "TextHolder", "PageNavigator"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_info_pages_test
