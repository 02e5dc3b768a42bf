// The information board road: the board of the information screens' small parts (--scene InfoBoard), each
// driven by its input or by a button that reaches it by name.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_info_board_test {

using support::Has;
using support::RunRunner;
using support::SummaryValue;

class RunnerInfoBoardTest : public support::RunnerFolderTest {
 protected:
  RunnerInfoBoardTest() : RunnerFolderTest("orvane-runner-info-board-") {}
};

TEST_F(RunnerInfoBoardTest, EachPartActsOnItsInputOrItsButton) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level info --scene InfoBoard --input content/input/info-board.txt" +
                                        Data() + " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "milestones: 5 reached, 5 of 5 listed reached in order")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;
  const auto widget = [&out](const std::string& name) { return SummaryValue(out, "widget: " + name); };
  const auto changes = [&widget](const std::string& name, const std::string& pattern) {
    return std::regex_match(widget(name), std::regex(pattern));
  };
  const std::string n = "[0-9]+";

  // The skill listing writes the skill table, row by row, at its start.
  EXPECT_NE(out.find("[info] SkillData: Lantern Sweep class Normal category Attack\n[info] SkillData: Mending Light "
                     "class Special category Support\n"),
            std::string::npos)
      << out;

  // The pager: E to page 2, E to page 3, E stays, Q back to 2; the help's cancel takes it back to page 1,
  // hiding its hint and showing its footer.
  EXPECT_TRUE(changes("PagerPage3", "off; at frames " + n + " on, " + n + " off")) << widget("PagerPage3");
  EXPECT_TRUE(changes("PagerPage2", "off; at frames " + n + " on, " + n + " off, " + n + " on, " + n + " off"))
      << widget("PagerPage2");
  EXPECT_TRUE(changes("PagerPage1", "on; at frames " + n + " off, " + n + " on")) << widget("PagerPage1");
  EXPECT_EQ(widget("PagerHint").substr(0, 3), "off");
  EXPECT_EQ(widget("PagerFooter").substr(0, 2), "on");

  // The help opens on its first page, pages right twice and left once, closes on cancel and opens again on
  // the page last reached (its text unchanged); the grid's cancel closes it again.
  EXPECT_TRUE(changes("HelpPanel", "off; at frames " + n + " on, " + n + " off, " + n + " on, " + n + " off"))
      << widget("HelpPanel");
  const std::string help = widget("HelpPage");
  const auto second = help.find("\"Attack, guard and dodge");
  const auto third = help.find("\"Open the menu", second);
  ASSERT_NE(second, std::string::npos) << help;
  ASSERT_NE(third, std::string::npos) << help;
  EXPECT_NE(help.find("\"Attack, guard and dodge", third), std::string::npos) << help;

  // The sheets' reset leaves only the first shown.
  EXPECT_EQ(widget("Sheet1").substr(0, 2), "on");
  for (const char* sheet : {"Sheet2", "Sheet3", "Sheet4", "Sheet5", "Sheet6"})
    EXPECT_EQ(widget(sheet).substr(0, 3), "off") << sheet;

  // The catalogue lists the one body of its group, the keeper, not taken on a new game: its row shows the
  // placeholder and the first row's detail the locked part.
  EXPECT_TRUE(Has(out, "widget: CatalogueCellTemplate(Clone): on (1.00, 1.00, 1.00)")) << out;
  EXPECT_TRUE(Has(out, "widget: CellLabel: on (1.00, 1.00, 1.00) \"? ? ?\"")) << out;
  EXPECT_TRUE(changes("CatalogueLocked", "on; at frames " + n + " on")) << widget("CatalogueLocked");
  EXPECT_EQ(widget("CatalogueUnlockedA").substr(0, 3), "off");

  // The chart entry selected before its picture changes nothing; once the picture is loaded, selecting it
  // shows its title and text.
  EXPECT_TRUE(changes("ChartTitle", "on \\(1.00, 1.00, 1.00\\) \"Mossy Gate\"; at frames " + n +
                                        " on \\(1.00, 1.00, 1.00\\) \"Mossy Gate\""))
      << widget("ChartTitle");

  // Both grids list the residual thought, not yet collected: 0 of 1, its description and its name; the
  // collection grid's cancel hides its screen.
  for (const std::string grid : {"CollectionGrid", "QuestGrid"}) {
    EXPECT_EQ(widget(grid + "Counter").substr(0, 29), "on (1.00, 1.00, 1.00) \"0 / 1\"") << grid;
    EXPECT_NE(widget(grid + "Name").find("\"The Miller's Tonic\""), std::string::npos) << grid;
    EXPECT_NE(widget(grid + "Description").find("\"A thought the miller left"), std::string::npos) << grid;
    EXPECT_TRUE(Has(out, "widget: " + grid + "Slot(Clone): on")) << grid;
  }
  EXPECT_TRUE(changes("CollectionGridRoot", "off; at frames " + n + " on, " + n + " off"))
      << widget("CollectionGridRoot");
  EXPECT_TRUE(changes("QuestGridRoot", "on; at frames " + n + " on")) << widget("QuestGridRoot");

  // The four-entry menu at milestone level 1: entry 1 greyed (#646464) and skipped. Entry 0's panel shows
  // from its start; down to entry 2, down to 3, up to 2, each entry's panel alone; the help button's click
  // takes the focus off the entries.
  EXPECT_EQ(widget("Entry1Mark").substr(0, 21), "on (0.39, 0.39, 0.39)") << widget("Entry1Mark");
  EXPECT_TRUE(changes("EntryPanel0", "off; at frames " + n + " off")) << widget("EntryPanel0");
  EXPECT_EQ(widget("EntryPanel1"), "off");
  EXPECT_TRUE(changes("EntryPanel2", "off; at frames " + n + " on, " + n + " off, " + n + " on, " + n + " off"))
      << widget("EntryPanel2");
  EXPECT_TRUE(changes("EntryPanel3", "off; at frames " + n + " on, " + n + " off")) << widget("EntryPanel3");

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"SkillDataListing", "PagedPanel", "PagedHelpViewer", "PageResetter", "CatalogueList",
                           "CatalogueCell", "CatalogueCursor", "CatalogueForwarder", "ChartEntryButton",
                           "ChartListLayout", "CollectionGridScreen", "GridSelectScreen", "CollectionEntryCell", "InventoryIconStrip",
                           "InventoryIconView", "ItemInfoRow", "TwoTextLabel", "IconButtonCell", "PanelListCursor"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_info_board_test
