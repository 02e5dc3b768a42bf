// The attackers road: the glade's duel mark sets the flag that turns the Warden's hound's battle tree
// from standing by to attacking, so in battle 10 the hound leaps at the taken body and the hit lands.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_attackers_test {

using support::RunRunner;

constexpr const char* kScript = "content/input/attackers.txt";

class RunnerAttackersTest : public support::RunnerFolderTest {
 protected:
  RunnerAttackersTest() : RunnerFolderTest("orvane-runner-attackers-") {}
};

TEST_F(RunnerAttackersTest, TheHoundsBattleTreeAttacksAndItsLeapHitsTheBody) {
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level warn --scene ForestGlade --input ") + kScript + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "14 of 14 listed reached in order")) << out;
  // The hound leaps from its idle (an attack command through its command source reaches its machine),
  // and the leap's hit window finds the body standing beside it.
  std::smatch struck, hit;
  ASSERT_TRUE(std::regex_search(out, struck, std::regex("milestone: unit struck 20000000004 at frame ([0-9]+) \\(state 17\\)\n")))
      << out;
  ASSERT_TRUE(std::regex_search(out, hit, std::regex("milestone: body hit 10000000001 at frame ([0-9]+) \\(state [0-9]+\\)\n")))
      << out;
  EXPECT_LT(std::stoi(struck[1]), std::stoi(hit[1])) << out;
  // It goes on attacking after its pause, not every frame.
  const std::regex again("milestone: unit struck 20000000004");
  EXPECT_GE(std::distance(std::sregex_iterator(out.begin(), out.end(), again), std::sregex_iterator()), 2) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << "nothing fails when the scene is torn down\n" << out;
}

}  // namespace runner_attackers_test
