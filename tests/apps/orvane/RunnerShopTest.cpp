// The shop road: the play-through's opening to the elder's food stall, whose money counter shows the
// wallet in digit sprites, laid out right to left from its anchor, before and after the purchase.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_shop_test {

using support::RunRunner;

class RunnerShopTest : public support::RunnerFolderTest {
 protected:
  RunnerShopTest() : RunnerFolderTest("orvane-runner-shop-") {}
};

TEST_F(RunnerShopTest, TheStallsMoneyCounterShowsTheWalletBeforeAndAfterThePurchase) {
  int status = -1;
  const auto report = root_ / "types.txt";
  const std::string out = RunRunner(
      std::string("--log-level off --input content/input/shop.txt") + Data() + " --report-types " + report.string(),
      status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestones: [0-9]+ reached, ([0-9]+) of \\1 listed reached in order")))
      << out;
  EXPECT_TRUE(support::Has(out, "milestone: purchase food 1 at frame 1025 (price 20, balance 130)")) << out;

  EXPECT_EQ(support::InfoLines(out, "wallet"), (std::vector<std::string>{"wallet: 150", "wallet: 130"}));
  // Units first: the anchor (40 wide at x 0) and each 24-wide digit 2 apart.
  EXPECT_EQ(support::InfoLines(out, "money counter"),
            (std::vector<std::string>{"money counter: digit_0 at -34, digit_5 at -60, digit_1 at -86",
                                      "money counter: digit_0 at -34, digit_3 at -60, digit_1 at -86",
                                      "money counter: closed"}))
      << "the purchase refreshes the counter; the stall closes after it";

  const auto types = support::ReadTypeReport(report);
  ASSERT_TRUE(types.count("CurrencyCounterDisplay"));
  EXPECT_EQ(types.at("CurrencyCounterDisplay").second, "content");
}

}  // namespace runner_shop_test
