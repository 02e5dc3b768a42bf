// The meal road: the Lantern Keeper taken in the village by day eats at the stall, first the fish, then
// the tea that makes a dish with it; after each the system menu's status page shows the meal's
// modifiers and the recipe list.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_meal_test {

using support::RunRunner;

constexpr const char* kScript = "content/input/meal.txt";

// The last "pages: PREFIX..." line printed while the pages were shown the n-th time (0 or 1).
std::string LastLine(const std::string& out, int n, const std::string& prefix) {
  static const std::regex line("pages: ([^\n]*) at frame [0-9]+\n");
  int shown = -1;
  std::string last;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[1];
    if (text.rfind("character pages shown", 0) == 0) ++shown;
    else if (shown == n && text.rfind(prefix, 0) == 0) last = text;
  }
  return last;
}

class RunnerMealTest : public support::RunnerFolderTest {
 protected:
  RunnerMealTest() : RunnerFolderTest("orvane-runner-meal-") {}
};

TEST_F(RunnerMealTest, TheStatusPageShowsTheFishAsAPlainRowThenTheDishWithItsHeaderAndRows) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level off --input ") + kScript + " --scene Village_Day" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "14 of 14 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_EQ(support::SummaryValue(out, "active body"), "10000000002");

  // The fish alone: its stamina modifier (kind 5, rate 1.1 as stored) as the one plain row, and the
  // content grown by that row's height.
  EXPECT_EQ(LastLine(out, 0, "meal modifiers"),
            "meal modifiers rows 1, content height 40, control mark on: [Stamina=110%]");
  EXPECT_EQ(LastLine(out, 0, "recipes"), "recipes ['---'] ['---'], selected 0 undiscovered");

  // Fish then tea make dish 1 (rate 120): its header over the dish rows, the speed factor (kind 8,
  // 1.2) shown less its neutral 1, after the stamina row as the page orders them.
  EXPECT_EQ(LastLine(out, 1, "meal modifiers"),
            "meal modifiers rows 2, content height 170, control mark on, dish 'Grilled Fish' '120%': "
            "[Stamina=110%] [Speed=20%]");
  EXPECT_EQ(LastLine(out, 1, "recipes"),
            "recipes ['Grilled Fish'] ['---'], selected 0 'Grilled Fish' + 'Herb Tea': "
            "'Grilled fish with a cup of herb tea: quicker on the feet.'");

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"PlainEffectRow", "DishHeaderPanel", "DishEffectRow", "FoodListPage", "FoodListView",
                           "NavigableRow", "CharacterStatusScreen"}) {
    const auto it = types.find(type);
    ASSERT_NE(it, types.end()) << type;
    EXPECT_EQ(it->second.second, "content") << type;
  }
}

}  // namespace runner_meal_test
