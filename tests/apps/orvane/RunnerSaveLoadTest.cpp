// The save-load script: from the village it saves to slot 3 through the system menu's save screen and
// loads it back through the load screen; the runner prints each step. A step the frames cut short
// or a row the screen refuses ends the run non-zero naming the step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_save_load_test {

namespace fs = std::filesystem;
using support::RunRunner;

constexpr const char* kScript = "content/input/save-load.txt";

::testing::AssertionResult LinesInOrder(const std::string& out, const std::vector<std::string>& patterns) {
  std::string::const_iterator from = out.begin();
  for (const std::string& pattern : patterns) {
    std::smatch match;
    if (!std::regex_search(from, out.end(), match, std::regex(pattern)))
      return ::testing::AssertionFailure() << "no line '" << pattern << "' in order in\n" << out;
    from = match.suffix().first;
  }
  return ::testing::AssertionSuccess();
}

// The frame a step line names, -1 without the line.
int FrameOf(const std::string& out, const std::string& step) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("save-load: " + step + " at frame ([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

class RunnerSaveLoadTest : public support::RunnerFolderTest {
 protected:
  RunnerSaveLoadTest() : RunnerFolderTest("orvane-runner-save-load-") {}
};

TEST_F(RunnerSaveLoadTest, TheScriptSavesSlotThreeThroughTheScreensAndLoadsItBackIntoANewField) {
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level off --input ") + kScript + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(LinesInOrder(
      out, {"field: input handed back at frame [0-9]+\n",
            "save-load: screen opened at frame [0-9]+\n",
            "save-load: slot 3 saved at frame [0-9]+, map 1, position \\([-0-9.]+, [-0-9.]+, [-0-9.]+\\), row "
            "\"[^\"]+\" \"[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\" \"[0-9]+:[0-9]{2}:[0-9]{2}\"\n",
            "save-load: slot 3 chosen at frame [0-9]+\n",
            "save-load: teardown done at frame [0-9]+\n",
            "field: scene Village_Night reached at frame [0-9]+\n",
            "switch: Village_Night -> Village_Night, began at frame [0-9]+",
            "save-load: load finished at frame [0-9]+, scene Village_Night, position \\([-0-9., ]+\\), money "
            "[0-9]+, day [0-9]+, flags [0-9]+: match\n",
            "errors logged: 0\n",
            "saved and loaded: slot 3 through the save and load screens\n"}));
  EXPECT_LT(FrameOf(out, "slot 3 saved"), FrameOf(out, "slot 3 chosen"));
  EXPECT_LE(FrameOf(out, "slot 3 chosen"), FrameOf(out, "teardown done"));
  EXPECT_EQ(out.find("saved and loaded: slot 0"), std::string::npos) << "the runner's own round trip is not played";

  // Cut short after the save: the choice on the load screen is the step named.
  fs::remove_all(root_ / "data");
  const int saved = FrameOf(out, "slot 3 saved");
  ASSERT_GT(saved, 0) << out;
  const std::string cut =
      RunRunner("--log-level off --frames " + std::to_string(saved + 5) + " --input " + kScript + Data(), status);
  EXPECT_NE(status, 0) << cut;
  EXPECT_TRUE(support::Has(cut, "orvane: the save-load step 'slot chosen' had not finished when the frames ran out"))
      << cut;
}

TEST_F(RunnerSaveLoadTest, ChoosingTheNewGamesSlotZeroOnTheSaveScreenIsRefused) {
  // The script without the moves down on the save page: Enter takes slot 0, which holds the new game.
  std::ifstream in(kScript);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* press : {"1060   <Keyboard>/downArrow   1\n", "1075   <Keyboard>/downArrow   1\n",
                            "1090   <Keyboard>/downArrow   1\n"}) {
    const size_t at = text.find(press);
    ASSERT_NE(at, std::string::npos) << press;
    text.erase(at, std::string(press).size());
  }
  const fs::path script = root_ / "save-load.txt";  // the name the runner knows the steps by
  std::ofstream(script) << text;
  int status = -1;
  const std::string out = RunRunner("--log-level off --input " + script.string() + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_TRUE(LinesInOrder(out, {"save-load: screen opened at frame [0-9]+\n",
                                 "orvane: the save-load step 'slot saved' failed: the save screen refused slot 0\n"}));
}

}  // namespace runner_save_load_test
