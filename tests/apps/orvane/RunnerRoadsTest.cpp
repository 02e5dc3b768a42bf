// scripts/roads.sh plays every bundled road of content/input/roads.list in its own data folder, a line
// per road, and the types all of them made; a road that fails makes the whole run fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_roads_test {

namespace fs = std::filesystem;

struct Played {
  int status = -1;
  std::string out;
};

Played Roads(const std::string& args) {
  Played run;
  const std::string command = "timeout --kill-after=10 300 " + (fs::path(ORVANE_SOURCE_DIR) / "scripts/roads.sh").string() +
                              " " + args + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) run.out += buf.data();
  run.status = pclose(p);
  return run;
}

// The roads of the list, in order.
std::vector<std::string> ListedRoads() {
  std::vector<std::string> roads;
  std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "content/input/roads.list");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') roads.push_back(line.substr(0, line.find(' ')));
  return roads;
}

class RunnerRoadsTest : public support::RunnerFolderTest {
 protected:
  RunnerRoadsTest() : RunnerFolderTest("orvane-runner-roads-") {}
  std::string Runner() const { return fs::absolute(support::kRunnerPath).string(); }
};

TEST_F(RunnerRoadsTest, EveryBundledRoadPlaysInItsOwnFolderWithALineEachAndTheTypesOfAll) {
  const std::vector<std::string> roads = ListedRoads();
  ASSERT_GE(roads.size(), 5u);
  // Every script of the folder is a listed road.
  for (const auto& entry : fs::directory_iterator(fs::path(ORVANE_SOURCE_DIR) / "content/input")) {
    if (entry.path().extension() != ".txt") continue;
    EXPECT_NE(std::find(roads.begin(), roads.end(), entry.path().stem().string()), roads.end()) << entry.path();
  }

  const Played run = Roads("--runner " + Runner() + " --keep " + (root_ / "kept").string());
  ASSERT_EQ(run.status, 0) << run.out;
  // A road may stay on the title (the title-options road): no game is started there.
  const std::regex line("road ([a-z-]+): (new game|continued|no save \\(no game was started\\))[^\n]*; frames [0-9]+; [0-9.]+ s; errors logged [0-9]+; "
                        "checksum [0-9a-f]{16}\n");
  std::vector<std::string> played;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), line); it != std::sregex_iterator(); ++it)
    played.push_back((*it)[1]);
  EXPECT_EQ(played, roads) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("\ncomponent types made by the roads: [0-9]+ of [0-9]+ \\([0-9.]+ %; "
                                                    "apart: [0-9]+ base, [0-9]+ unused by the game\\)\n$")))
      << run.out;
  // The continue road played on the new game's save, in a folder of its own.
  EXPECT_TRUE(std::regex_search(run.out, std::regex("road continue: continued from slot 0"))) << run.out;
  for (const std::string& road : roads) {
    EXPECT_TRUE(fs::is_directory(root_ / "kept" / (road + ".data"))) << road;
    EXPECT_TRUE(fs::exists(root_ / "kept" / (road + ".types"))) << road;
  }
}

TEST_F(RunnerRoadsTest, ARoadThatFailsFailsTheRunAndIsNamed) {
  const Played run = Roads("--runner /bin/false");
  EXPECT_NE(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("road new-game: FAILED (exit 1) after"), std::string::npos) << run.out;
  const Played bad = Roads("--seed seven");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.out.find("--seed takes a whole number"), std::string::npos) << bad.out;
}

}  // namespace runner_roads_test
