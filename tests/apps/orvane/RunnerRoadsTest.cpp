// scripts/roads.sh plays every bundled road of content/input/roads.list in its own data folder, a line
// per road, and the types all of them made; a road that fails makes the whole run fail. Every road
// plays twice to one checksum, and at other seeds.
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
#include "support/Sanitizers.h"

namespace runner_roads_test {

// Under the sanitizers each road's own test plays it; the whole list, again and at other seeds, is
// the default build's (all of it there takes several times the sanitizer build's road limits).
#ifdef ORVANE_TEST_SANITIZED
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "played by the default build"
#else
#define SKIP_UNDER_SANITIZERS() static_cast<void>(0)
#endif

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

const std::regex& RoadLine() {
  // A road may stay on the title (the title-options road): no game is started there.
  static const std::regex line("road ([a-z-]+): (new game|continued|no save \\(no game was started\\))[^\n]*; frames [0-9]+; [0-9.]+ s; errors logged [0-9]+; "
                               "checksum ([0-9a-f]{16})\n");
  return line;
}

// Each played road's checksum, by road, in the order played.
std::vector<std::pair<std::string, std::string>> Checksums(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> played;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), RoadLine()); it != std::sregex_iterator(); ++it)
    played.emplace_back((*it)[1], (*it)[3]);
  return played;
}

std::vector<std::string> Names(const std::vector<std::pair<std::string, std::string>>& played) {
  std::vector<std::string> names;
  for (const auto& road : played) names.push_back(road.first);
  return names;
}

class RunnerRoadsTest : public support::RunnerFolderTest {
 protected:
  RunnerRoadsTest() : RunnerFolderTest("orvane-runner-roads-") {}
  std::string Runner() const { return fs::absolute(support::kRunnerPath).string(); }
};

TEST_F(RunnerRoadsTest, EveryBundledRoadPlaysInItsOwnFolderWithALineEachAndTheTypesOfAll) {
  SKIP_UNDER_SANITIZERS();
  const std::vector<std::string> roads = ListedRoads();
  ASSERT_GE(roads.size(), 5u);
  // Every script of the folder is a listed road.
  for (const auto& entry : fs::directory_iterator(fs::path(ORVANE_SOURCE_DIR) / "content/input")) {
    if (entry.path().extension() != ".txt") continue;
    EXPECT_NE(std::find(roads.begin(), roads.end(), entry.path().stem().string()), roads.end()) << entry.path();
  }

  const Played run = Roads("--runner " + Runner() + " --keep " + (root_ / "kept").string());
  ASSERT_EQ(run.status, 0) << run.out;
  const auto played = Checksums(run.out);
  EXPECT_EQ(Names(played), roads) << run.out;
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

TEST_F(RunnerRoadsTest, EveryRoadPlayedTwiceEndsOnOneChecksum) {
  SKIP_UNDER_SANITIZERS();
  const Played first = Roads("--runner " + Runner());
  const Played second = Roads("--runner " + Runner());
  ASSERT_EQ(first.status, 0) << first.out;
  ASSERT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(Names(Checksums(first.out)), ListedRoads()) << first.out;
  EXPECT_EQ(Checksums(first.out), Checksums(second.out)) << first.out << second.out;
}

// Seeds at which chance went the other way on earlier roads: a lost battle by the last frame (1), the
// dice game lost (7). Every road still reaches its milestones.
class RunnerRoadsAtSeedTest : public RunnerRoadsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RunnerRoadsAtSeedTest, EveryRoadReachesItsMilestones) {
  SKIP_UNDER_SANITIZERS();
  const Played run = Roads("--runner " + Runner() + " --seed " + std::to_string(GetParam()));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Names(Checksums(run.out)), ListedRoads()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RunnerRoadsAtSeedTest, ::testing::Values(1, 7));

TEST_F(RunnerRoadsTest, ARoadThatFailsFailsTheRunAndIsNamed) {
  const Played run = Roads("--runner /bin/false");
  EXPECT_NE(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("road new-game: FAILED (exit 1) after"), std::string::npos) << run.out;
  const Played bad = Roads("--seed seven");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.out.find("--seed takes a whole number"), std::string::npos) << bad.out;
}

}  // namespace runner_roads_test
