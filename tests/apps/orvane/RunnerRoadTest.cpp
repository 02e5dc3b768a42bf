// The road the runner walks from boot to a game and into the field: the bundled new-game script, the
// continue script, no script, an opening script that cannot be loaded, and a field start that
// throws or has not ended when the frames run out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/RunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using support::RunRunner;

// Whether the patterns match lines of the output in this order.
::testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& patterns) {
  std::string::const_iterator from = out.begin();
  for (const std::string& pattern : patterns) {
    std::smatch match;
    if (!std::regex_search(from, out.end(), match, std::regex(pattern)))
      return ::testing::AssertionFailure() << "no line '" << pattern << "' in order in\n" << out;
    from = match.suffix().first;
  }
  return ::testing::AssertionSuccess();
}

class RunnerRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::RunnerBuilt(true));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Data() const { return " --data-dir " + (root_ / "data").string(); }
  // One folder per test and process: ctest runs them side by side, and other checkouts may too.
  const fs::path root_ = support::RunnerTempDir(
      "orvane-runner-road-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(RunnerRoadTest, TheBundledScriptStartsANewGameAndTheContinueScriptResumesIt) {
  int status = -1;
  std::string out = RunRunner("--log-level off" + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(InOrder(out, {"intro: entry 0 StudioLogo \\(still\\) skipped after [0-9.]+ s of 6.00 s",
                            "intro: entry 1 OpeningMovie \\(video\\) skipped after [0-9.]+ s of 3.00 s",
                            "switch: Intro -> Title, began at frame [0-9]+, took [0-9]+ frames, view none\n",
                            "title: reached at frame [0-9]+, default selection NewGame \"New Game\"\n",
                            "button: NewGame \"New Game\" pressed at frame [0-9]+\n",
                            "button: FirstButton \"Start\" pressed at frame [0-9]+\n",
                            "switch: Title -> Village_Night, began at frame [0-9]+, took [0-9]+ frames",
                            "event: Opening, 3 lines, 3 commands, frames [0-9]+-[0-9]+, modes Normal, backlog 0 "
                            "entries, ended, read 1, save map 1 at \\(0, 0.5, 0\\)\n",
                            "outcome: new game in slot 0, opening script Opening handed over at frame [0-9]+\n",
                            "events: 1 played, 0 aborted\n", "errors logged: 0\n", "game: new game in slot 0\n",
                            "saved and loaded: slot 0\n"}));

  out = RunRunner("--log-level off --input content/input/continue.txt" + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(InOrder(out, {"intro: entry 0 StudioLogo \\(still\\) shown for 6.00 s of 6.00 s",
                            "intro: entry 1 OpeningMovie \\(video\\) shown for",
                            "title: reached at frame [0-9]+, default selection Continue \"Continue\"\n",
                            "button: Continue \"Continue\" pressed at frame [0-9]+\n",
                            "switch: Title -> Village_Night, began at frame [0-9]+, took [0-9]+ frames, view "
                            "ProgressTextLoadingView\n",
                            "outcome: continued from slot 0 into scene Village_Night at frame [0-9]+\n",
                            "scene: Village_Night\n", "errors logged: 0\n", "game: continued from slot 0\n",
                            "saved and loaded: slot 0\n"}));
}

// The field lines a start of the village prints: its stages, what it placed and skipped, the state
// after it.
std::vector<std::string> VillageStart() {
  return {"field: scene Village_Night reached at frame [0-9]+\n",
          "field: stage 1 ended at frame [0-9]+\n",
          "field: stage 2 ended at frame [0-9]+\n",
          "field: stage 3 ended at frame [0-9]+\n",
          "field: input handed back at frame [0-9]+\n"};
}
// The keeper stands in the village by day only, and the hound is not placed.
std::vector<std::string> VillageSummary() {
  return {"field objects: 1 placed, 1 skipped\n",
          "field characters: 0 placed, 2 skipped; persistent 0 placed, 0 skipped\n",
          "active body: none\n",
          "controlled character: \\([-0-9., ]+\\) when input came back, \\([-0-9., ]+\\) at the end\n",
          "music: bgm_village\n",
          "input locks: Gameplay\n",
          "play time: [1-9][0-9.]* s\n"};
}

// The x of the two positions of the summary's controlled-character line: when input came back and
// at the end (the walk goes along x); NaN for a line without them.
std::pair<float, float> ControlledX(const std::string& out) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("controlled character: \\(([-0-9.]+), [^)]*\\) when input came back, "
                                            "\\(([-0-9.]+), [^)]*\\) at the end")))
    return {std::nanf(""), std::nanf("")};
  return {std::stof(m[1]), std::stof(m[2])};
}

// The map changes of the new-game script: into the forest through the village's walk-out exit, back
// through the forest's confirmed exit, each saved at the gate of the map it leads to.
std::vector<std::string> MapChanges() {
  return {"map: exit 0 \\(walk-out\\) asked at frame [0-9]+\n",
          "map: walk to the exit from \\([-0-9., ]+\\) to \\(6.00, 0.00, 0.00\\), frames [0-9]+-[0-9]+, arrived\n",
          "map: switch to Forest_Night asked at frame [0-9]+, save map 1 at \\(1.00, 0.00, 0.00\\)\n",
          "field: scene Forest_Night reached at frame [0-9]+\n",
          "map: change finished at frame [0-9]+, phase count 0 before and 0 after, input locks [A-Za-z, ]+\n",
          "map: walk into the map from \\(-4.00, 0.50, 0.00\\) to \\(-2.00, 0.00, 0.00\\), frames [0-9]+-[0-9]+, arrived\n",
          "map: exit 1 \\(confirmed\\) asked at frame [0-9]+\n",
          "map: switch to Village_Night asked at frame [0-9]+, save map 3 at \\(-2.00, 0.00, 0.00\\)\n",
          "field: scene Village_Night reached at frame [0-9]+\n",
          "map: change finished at frame [0-9]+, phase count 0 before and 0 after, input locks [A-Za-z, ]+\n",
          "map: walk into the map from \\(2.50, 0.50, 0.00\\) to \\(1.00, 0.00, 0.00\\), frames [0-9]+-[0-9]+, arrived\n",
          "scene: Village_Night\n",
          "map changes: 2 finished\n"};
}

// The lines of the output that start with one of the prefixes, in order.
std::string LinesStartingWith(const std::string& out, const std::vector<std::string>& prefixes) {
  std::string kept;
  size_t at = 0;
  while (at < out.size()) {
    const size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (const std::string& prefix : prefixes)
      if (line.starts_with(prefix)) {
        kept += line + "\n";
        break;
      }
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return kept;
}

TEST_F(RunnerRoadTest, ANewGameWalksIntoTheForestAndBackTheSameWayEachRun) {
  int status = -1;
  const std::string out = RunRunner("--log-level off --seed 5" + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(InOrder(out, MapChanges()));
  EXPECT_NE(out.find("errors logged: 0\n"), std::string::npos) << out;

  // A second run in another data folder replays the same changes, frame for frame.
  int again = -1;
  const std::string replay =
      RunRunner("--log-level off --seed 5 --data-dir " + (root_ / "replay").string(), again);
  EXPECT_EQ(again, 0) << replay;
  const std::vector<std::string> prefixes{"map:", "switch:", "field:", "controlled character:"};
  EXPECT_EQ(LinesStartingWith(replay, prefixes), LinesStartingWith(out, prefixes));
}

TEST_F(RunnerRoadTest, AMapChangeUnfinishedWhenTheFramesRunOutEndsTheRunNonZeroNamingItsStep) {
  int status = -1;
  std::string out = RunRunner("--log-level off" + Data(), status);
  std::smatch asked;
  ASSERT_TRUE(std::regex_search(out, asked, std::regex("map: exit 0 \\(walk-out\\) asked at frame ([0-9]+)"))) << out;
  fs::remove_all(root_ / "data");
  out = RunRunner("--log-level off --frames " + std::to_string(std::stoi(asked[1]) + 5) + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("orvane: the map change through exit 0 (walk-out) had not finished when the frames ran out; it "
                     "was at the walk to the exit\n"),
            std::string::npos)
      << out;
}

TEST_F(RunnerRoadTest, ANewGameGoesOnIntoTheVillageAndAContinueBuildsItAgain) {
  float walkedTo = std::nanf("");
  for (const char* input : {"", " --input content/input/continue.txt"}) {
    SCOPED_TRACE(*input ? "continue" : "new game");
    int status = -1;
    const std::string out = RunRunner(std::string("--log-level off") + input + Data(), status);
    EXPECT_EQ(status, 0) << out;
    std::vector<std::string> lines = VillageStart();
    lines.push_back("scene: Village_Night\n");
    for (const std::string& line : VillageSummary()) lines.push_back(line);
    lines.push_back("errors logged: 0\n");
    EXPECT_TRUE(InOrder(out, lines));
    const auto [start, end] = ControlledX(out);
    if (!*input) {
      // Back from the forest the soul walks from the gate (2.5) to its target (1) and glides on past
      // it; the save keeps where it came to rest (this run: 0.13, the walk and the glide being
      // deterministic).
      EXPECT_LT(end, start) << out;
      EXPECT_LT(end, 1.0f) << "past the target" << out;
      EXPECT_NEAR(end, 0.13f, 0.01f) << out;
      walkedTo = end;
    } else {
      // The continue script presses nothing in the field: the soul stands where the new game left it
      // (the last hundredths glide on while the save is written).
      EXPECT_NEAR(start, walkedTo, 0.05f) << out;
      EXPECT_EQ(end, start) << out;
    }
  }
}

TEST_F(RunnerRoadTest, AFieldStartThatThrowsOrHasNotEndedWhenTheFramesRunOutEndsTheRunNonZero) {
  // A registry without the character root entry: the player's step in stage 2 throws.
  const fs::path content = root_ / "content";
  fs::create_directories(root_);
  fs::copy("content", content, fs::copy_options::recursive);
  const fs::path registry = content / "field" / "Registry.json";
  std::ifstream in(registry);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string key = "\"CharacterRoot\"";  // its first use is the entry's name
  const size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, key.size(), "\"UnusedEntry\"");
  std::ofstream(registry) << text;
  int status = -1;
  std::string out = RunRunner("--log-level off --content " + content.string() + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_TRUE(InOrder(out, {"field: scene Village_Night reached at frame [0-9]+\n",
                            "field: stage 1 ended at frame [0-9]+\n",
                            "orvane: the field start of scene Village_Night stopped at stage 2 \\(map objects, "
                            "fixed prefabs, player, characters, asset preload\\): .*CharacterRoot"}));
  EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << out;

  // The bundled content, stopped in the frame after the village's root appeared: stage 1 still waits
  // for the area definition.
  fs::remove_all(root_ / "data");
  out = RunRunner("--log-level off" + Data(), status);
  std::smatch reached;
  ASSERT_TRUE(std::regex_search(out, reached, std::regex("field: scene Village_Night reached at frame ([0-9]+)")))
      << out;
  fs::remove_all(root_ / "data");
  out = RunRunner("--log-level off --frames " + std::to_string(std::stoi(reached[1]) + 1) + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("orvane: the field start of scene Village_Night stopped at stage 1 (map graph, stage root, "
                     "area definition): it had not ended when the frames ran out\n"),
            std::string::npos)
      << out;
}

TEST_F(RunnerRoadTest, WithoutAScriptTheRunStopsAtTheTitleAndSavesNothing) {
  int status = -1;
  const std::string out = RunRunner("--log-level off --input none" + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(InOrder(out, {"intro: entry 0 StudioLogo \\(still\\) shown for 6.00 s",
                            "title: reached at frame [0-9]+, default selection NewGame",
                            "title: no input script, the run stops at the title\n",
                            "outcome: no save \\(no game was started\\)\n", "game: none\n"}));
  EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << out;
  EXPECT_EQ(out.find("input presses applied"), std::string::npos) << out;
}

TEST_F(RunnerRoadTest, AnOpeningScriptThatCannotBeLoadedEndsTheRunNonZero) {
  const fs::path content = root_ / "content";
  fs::create_directories(root_);
  fs::copy("content", content, fs::copy_options::recursive);
  fs::remove(content / "event" / "scripts" / "Opening.asset");
  int status = -1;
  const std::string out = RunRunner("--log-level off --content " + content.string() + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("orvane: the opening script 'Event/Script/Opening' could not be loaded\n"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << out;
}

TEST_F(RunnerRoadTest, ABundledScriptNamingAKeywordWithoutAClassEndsTheRunNonZero) {
  const fs::path content = root_ / "content";
  fs::create_directories(root_);
  fs::copy("content", content, fs::copy_options::recursive);
  std::ofstream(content / "event" / "scripts" / "Broken.asset")
      << R"({"type": "EventScriptAsset", "name": "Broken", "fields": {"Lines": [)"
      << R"({"Command": "ServiceResultCommand"}, {"Command": "NoSuchCommand"}]}})";
  int status = -1;
  const std::string out = RunRunner("--log-level off --content " + content.string() + Data(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("orvane: content fault: event script Broken line 1 names 'NoSuchCommand', which no command "
                     "class has\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("boot: finished"), std::string::npos) << "checked before the boot";
}

}  // namespace
