// The village talk road: the Lantern Keeper, taken in the village by day, walks up to the ferryman, a
// villager standing with a talk holder; the first talk prompt shows as his triggers touch it, and the
// interaction button starts the ferryman's talk.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_village_talk_test {

using support::RunRunner;

constexpr const char* kScript = "content/input/village-talk.txt";

// The frame of the first "hud: prompts ..." line naming the window, -1 without one.
int FirstShown(const std::string& out, const std::string& window) {
  static const std::regex line("hud: prompts ([^\n]*) at frame ([0-9]+)\n");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    if ((" " + (*it)[1].str() + " ").find(" " + window + " ") != std::string::npos) return std::stoi((*it)[2]);
  return -1;
}

int MilestoneFrame(const std::string& out, const std::string& milestone) {
  const std::regex line("milestone: " + milestone + " at frame ([0-9]+)");
  std::smatch match;
  return std::regex_search(out, match, line) ? std::stoi(match[1]) : -1;
}

class RunnerVillageTalkTest : public support::RunnerFolderTest {
 protected:
  RunnerVillageTalkTest() : RunnerFolderTest("orvane-runner-village-talk-") {}
};

TEST_F(RunnerVillageTalkTest, TheTalkPromptShowsBesideTheFerrymanAndTheInteractionButtonStartsHisTalk) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level warn --input ") + kScript + " --scene Village_Day" +
                                        Data() + " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "8 of 8 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;

  // The ferryman's profile asks for the first talk prompt, never the second; it shows once the keeper is
  // taken and before the button starts the talk.
  const int taken = MilestoneFrame(out, "body taken 10000000002");
  const int prompt = FirstShown(out, "HudPromptTalkA");
  const int talk = MilestoneFrame(out, "event VillageFerryman started");
  ASSERT_GT(taken, 0) << out;
  EXPECT_GT(prompt, taken) << out;
  EXPECT_GT(talk, prompt) << out;
  EXPECT_EQ(FirstShown(out, "HudPromptTalkB"), -1) << out;

  const auto types = support::ReadTypeReport(report);
  const auto holder = types.find("EventScriptHolder");
  ASSERT_NE(holder, types.end());
  EXPECT_EQ(holder->second.second, "content");
}

}  // namespace runner_village_talk_test
