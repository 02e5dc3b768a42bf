// The quests road (content/input/quests.txt): the keeper's lantern quest accepted and cleared by a
// village event, a residual-thoughts quest started from the system menu's quests page, played in the
// forest and cleared there, the HUD's quest notices between, and the quests page showing both.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_quests_test {

using support::RunRunner;
using support::SummaryValue;

constexpr const char* kScript = "content/input/quests.txt";

// The lines of one kind the runner printed, in order, without their frames.
std::vector<std::string> Lines(const std::string& out, const std::string& pattern) {
  const std::regex line(pattern + " at frame [0-9]+");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1]);
  return found;
}

class RunnerQuestsTest : public support::RunnerFolderTest {
 protected:
  RunnerQuestsTest() : RunnerFolderTest("orvane-runner-quests-") {}
};

TEST_F(RunnerQuestsTest, BothQuestsAreAcceptedAnnouncedAndClearedAndThePageShowsThem) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out =
      RunRunner(std::string("--log-level warn --input ") + kScript + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;

  EXPECT_EQ(Lines(out, "milestone: (quest [0-9]+ [a-z]+)"),
            (std::vector<std::string>{"quest 1 accepted", "quest 1 cleared", "quest 5001 accepted", "quest 5001 cleared"}));
  // One notice at a time, each after its event: the new quest, then its completion.
  EXPECT_EQ(Lines(out, "milestone: popup ([A-Za-z]+) shown"),
            (std::vector<std::string>{"MainAccepted", "MainCompleted", "ResidualAccepted", "ResidualCompleted"}));
  EXPECT_EQ(SummaryValue(out, "quests"), "active none; cleared 1, 5001; accepted 1, 5001") << out;

  // The quests page, twice: the lantern quest cleared with its reward and its last tracked step as
  // the objective; the thought unrevealed before it is started (placeholders), cleared at the end.
  const std::string lantern =
      "The Keeper's Lantern (cleared), objective \"Bring the lantern back to the keeper.\", reward \"The Keeper's "
      "Gift\"";
  EXPECT_EQ(Lines(out, "quest detail: (.+)"),
            (std::vector<std::string>{"--- (not current), objective \"---\", reward \"\"", lantern,
                                      "Embers at the Mill (cleared), objective \"Put the thought at the mill to "
                                      "rest.\", reward \"The Miller's Tonic\"",
                                      lantern}))
      << out;

  // The lantern's rewards (two herbs, three coin pouches of 50) and the thought's tonic; the
  // completion of the residual quest saves at its place in the village and goes back there.
  EXPECT_EQ(SummaryValue(out, "items"), "1001, 1001, 1002") << out;
  EXPECT_EQ(SummaryValue(out, "wallet"), "150") << out;
  EXPECT_EQ(SummaryValue(out, "scene"), "Village_Night") << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: scene Forest_Night at frame [0-9]+\n"
                                                "(.*\n)*milestone: scene Village_Night at frame [0-9]+")))
      << out;

  // The quest's overlay draws while the quest runs (the forest) and no more once it has ended.
  const std::string draws = SummaryValue(out, "draws");
  const auto run = draws.find("in the run");
  ASSERT_NE(run, std::string::npos) << out;
  EXPECT_EQ(draws.find("FullScreenBlitFeature"), draws.find("FullScreenBlitFeature", run)) << draws;
  EXPECT_NE(draws.find("FullScreenBlitFeature/FullScreenBlitPass", run), std::string::npos) << draws;

  const auto types = support::ReadTypeReport(report);
  for (const char* name : {"QuestNoticePopup", "QuestAcceptedPanel", "QuestCompletedPanel", "QuestRewardPopup",
                           "ItemRewardPopup", "ResidualQuestDialog", "ResidualQuestAcceptedPanel",
                           "ResidualQuestCompletedPanel", "QuestScreen", "QuestListScreen", "QuestListEntry",
                           "QuestDetailPanel", "QuestActiveSwitch", "QuestCutInImage", "RendererFeatureToggle"})
    EXPECT_EQ(types.count(name) ? types.at(name).second : "", "content") << name;
}

}  // namespace runner_quests_test
