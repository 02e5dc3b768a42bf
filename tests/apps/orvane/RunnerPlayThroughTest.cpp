// The milestone timeline and the bundled play-through: a script's sibling .milestones list is checked
// in order (a milestone not reached, one out of order or a line that is none ends the run non-zero
// naming it); the play-through script plays from the boot to the ending twice with one checksum; the
// continue script loads the save made at the save point and reaches the ending with the whole run's
// play digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_play_through_test {

namespace fs = std::filesystem;
using support::RunRunner;

constexpr const char* kPlayThrough = "content/input/play-through.txt";
constexpr const char* kPlayThroughContinue = "content/input/play-through-continue.txt";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The milestones of a list file: its lines without comments and blanks.
std::vector<std::string> ListedMilestones(const fs::path& path) {
  std::vector<std::string> listed;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    const size_t begin = line.find_first_not_of(" \t\r");
    if (begin == std::string::npos) continue;
    listed.push_back(line.substr(begin, line.find_last_not_of(" \t\r") - begin + 1));
  }
  return listed;
}

// The milestones the runner printed, in order.
std::vector<std::string> PrintedMilestones(const std::string& out) {
  std::vector<std::string> printed;
  static const std::regex line("milestone: (.+) at frame [0-9]+( \\(.*\\))?\n");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    printed.push_back((*it)[1]);
  return printed;
}

// Whether a printed milestone is the listed line or one of its alternatives ("A | B").
bool OneOf(const std::string& listed, const std::string& printed) {
  std::string rest = listed;
  for (size_t bar; (bar = rest.find(" | ")) != std::string::npos; rest = rest.substr(bar + 3))
    if (rest.substr(0, bar) == printed) return true;
  return rest == printed;
}

// Whether the listed milestones were printed in their order (others may come between).
::testing::AssertionResult ReachedInOrder(const std::string& out, const std::vector<std::string>& listed) {
  const std::vector<std::string> printed = PrintedMilestones(out);
  size_t next = 0;
  for (const std::string& m : printed)
    if (next < listed.size() && OneOf(listed[next], m)) ++next;
  if (next == listed.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "listed milestone " << next + 1 << " '" << listed[next]
                                       << "' not printed in order in\n" << out;
}

using support::SummaryValue;

class RunnerPlayThroughTest : public support::RunnerFolderTest {
 protected:
  RunnerPlayThroughTest() : RunnerFolderTest("orvane-runner-play-through-") {}
  // The new-game script copied under the name, with the milestone list beside it.
  fs::path ScriptWithList(const std::string& name, const std::string& list) const {
    const fs::path script = root_ / (name + ".txt");
    fs::copy_file("content/input/new-game.txt", script);
    std::ofstream(root_ / (name + ".milestones")) << list;
    return script;
  }
};

// The new-game road's milestones: the title, the opening into the village, the forest and back.
constexpr const char* kRoadList =
    "# the new-game road\n"
    "scene Title\n"
    "event Opening started\n"
    "\n"
    "scene Village_Night   # the opening's map\n"
    "event Opening finished\n"
    "scene Forest_Night\n"
    "scene Village_Night\n";

TEST_F(RunnerPlayThroughTest, TheMilestonesListedBesideAScriptAreReachedInOrder) {
  int status = -1;
  const std::string out = RunRunner("--log-level off --input " + ScriptWithList("road", kRoadList).string() + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(ReachedInOrder(out, ListedMilestones(root_ / "road.milestones")));
  EXPECT_TRUE(std::regex_search(out, std::regex("\nmilestones: [0-9]+ reached, 6 of 6 listed reached in order\n")))
      << out;
  // The road's timeline itself: each milestone once, with the scene before the event it holds.
  EXPECT_EQ(PrintedMilestones(out),
            (std::vector<std::string>{"scene Title", "event Opening started", "scene Village_Night",
                                      "event Opening finished", "scene Forest_Night", "scene Village_Night"}));
  // Without a list the same road prints the timeline and checks nothing.
  const std::string plain = RunRunner("--log-level off" + Data("plain"), status);
  EXPECT_EQ(status, 0) << plain;
  EXPECT_EQ(PrintedMilestones(plain), PrintedMilestones(out));
  EXPECT_TRUE(support::Has(plain, "milestones: 6 reached")) << plain;
}

TEST_F(RunnerPlayThroughTest, AScriptThatGoesOnPastTheDefaultFramesIsPlayedToItsLastPress) {
  // The new-game road with one more press at frame 3000: the run waits for it.
  const fs::path script = ScriptWithList("long", kRoadList);
  std::ofstream(script, std::ios::app) << "3000   <Keyboard>/f   1\n3001   <Keyboard>/f   0\n";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input " + script.string() + Data(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_GE(std::stoi(SummaryValue(out, "frames")), 3001) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("\ninput presses applied: ([0-9]+) of \\1\n"))) << out;
  // --frames still cuts it short: the last press is not played.
  const std::string cut = RunRunner("--log-level off --frames 2900 --input " + script.string() + Data("cut"), status);
  EXPECT_EQ(status, 0) << cut;
  EXPECT_EQ(SummaryValue(cut, "frames"), "2900") << cut;
}

TEST_F(RunnerPlayThroughTest, AListedMilestoneNotReachedInOrderEndsTheRunNonZeroNamingIt) {
  struct Case {
    const char* name;
    const char* list;
    const char* failure;
  };
  const std::vector<Case> cases{
      {"never", "scene Title\nevent Opening started\nbattle won\nscene Forest_Night\n",
       "orvane: milestone 3 of 4, 'battle won', was not reached by the last frame \\([0-9]+\\); the last listed one "
       "reached was 'event Opening started' at frame [0-9]+, the last of all 'scene Village_Night' at frame [0-9]+\n"},
      {"order", "scene Forest_Night\nscene Title\n",
       "orvane: milestone 2 of 2, 'scene Title', was not reached by the last frame \\([0-9]+\\); the last listed one "
       "reached was 'scene Forest_Night' at frame [0-9]+"},
      {"none", "ending\n", "orvane: milestone 1 of 1, 'ending', was not reached by the last frame \\([0-9]+\\); no "
                           "listed milestone was reached"},
      {"form", "scene Title\nevent Opening begun\n",
       "orvane: .*form.milestones line 2: 'event Opening begun' is no milestone \\(scene NAME, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int status = -1;
    const std::string out =
        RunRunner("--log-level off --input " + ScriptWithList(c.name, c.list).string() + Data(c.name), status);
    EXPECT_NE(status, 0) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(c.failure))) << out;
  }
}

// ---- The bundled play-through ----

// One whole run of the play-through script in the data folder.
struct PlayRun {
  int status = -1;
  std::string out;
};

PlayRun PlayThrough(const std::string& data, int seed = 0) {
  PlayRun run;
  run.out = RunRunner(std::string("--log-level off --input ") + kPlayThrough + " --data-dir " + data +
                          " --seed " + std::to_string(seed),
                      run.status);
  return run;
}

// The play's state at the end of the play-through: the wallet after the elder's coin pouch, the
// grilled fish, the reels' win, the hound's dropped coin pouch and the glade's battle, the fish eaten,
// one read of each event (the dice game's and the glade's among them), the forest's hound and the
// glade's three units defeated, the money the pouches, the reels and the glade brought, the fish and
// the herb the broken crate dropped in the play records.
const std::vector<std::pair<std::string, std::string>>& FinalState() {
  static const std::vector<std::pair<std::string, std::string>> state{
      {"wallet", "198"},
      {"money", "198"},
      {"items", "none"},
      {"eaten foods", "1, 3"},
      {"flag counters", "Opening=1, VillageElder=1, ForestCamp=1, ForestGambler=1, DiceBet=1, DiceRoll=1, DiceJudge=1, "
                        "DiceEnd=1, GladeSign=1, WardenClear=1, ForestShrine=1, Ending=1"},
      {"play records", "defeats 4, money earned 348, foods 1 x1, items 1001 x2, 1201 x2"},
      {"broken objects", "map 3 forest-crate-1"},
  };
  return state;
}

// The save point's slot read back from its file: the forest's map after the glade's battle, the state
// before the shrine.
constexpr const char* kSavedSlot =
    "slot 1 read back: map 3, money 198, day 1, eaten foods 1, 3, flag counters Opening=1, VillageElder=1, "
    "ForestCamp=1, ForestGambler=1, DiceBet=1, DiceRoll=1, DiceJudge=1, DiceEnd=1, GladeSign=1, WardenClear=1, play records "
    "foods 1 x1, broken objects map 3 forest-crate-1";

TEST_F(RunnerPlayThroughTest, ThePlayThroughReachesItsMilestonesFromTheBootToTheEndingTwiceWithOneChecksum) {
  ASSERT_TRUE(fs::exists(kPlayThrough));
  const std::vector<std::string> listed = ListedMilestones("content/input/play-through.milestones");
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.back(), "ending");
  const PlayRun first = PlayThrough((root_ / "first").string());
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_TRUE(ReachedInOrder(first.out, listed));
  // The boot's title, the events' starts and ends, the scenes, the purchase and the meal, both
  // minigames, the body taken and its two swings, the forest's battle, the glade's sign and its battle's
  // entries, downings and clear, the system menu's screens, the save and the ending are listed; the
  // forest hound's entry, its downing, the body's swings in the glade and the body carried over each
  // map change are printed, not listed.
  EXPECT_EQ(listed.size(), 54u);
  EXPECT_EQ(PrintedMilestones(first.out).size(), 74u) << first.out;
  EXPECT_TRUE(support::Has(first.out, "milestones: 74 reached, 54 of 54 listed reached in order")) << first.out;
  // Once the ending's script has finished, the ending handler goes back to the title.
  EXPECT_TRUE(std::regex_search(first.out, std::regex("\nmilestone: ending at frame [0-9]+ \\(the ending handler "
                                                      "returns to the title\\)\nswitch: Ending -> Title, ")))
      << first.out;
  EXPECT_EQ(SummaryValue(first.out, "scene"), "Title");
  EXPECT_TRUE(support::Has(first.out, "errors logged: 0")) << first.out;
  for (const auto& [name, value] : FinalState()) EXPECT_EQ(SummaryValue(first.out, name), value) << name;
  EXPECT_TRUE(support::Has(first.out, kSavedSlot)) << first.out;
  EXPECT_EQ(first.out.find("saved and loaded: slot"), std::string::npos) << "the runner's own round trip is not played";
  // No save yet: the title's continue gate leaves Continue unpressable and the focus on New Game.
  EXPECT_TRUE(support::Has(first.out, "title: continue gate: Continue cannot be pressed, focus on NewGame"))
      << first.out;

  const PlayRun second = PlayThrough((root_ / "second").string());
  ASSERT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(PrintedMilestones(second.out), PrintedMilestones(first.out));
  const std::string checksum = SummaryValue(first.out, "checksum");
  EXPECT_TRUE(std::regex_match(checksum, std::regex("[0-9a-f]{16}"))) << first.out;
  EXPECT_EQ(SummaryValue(second.out, "checksum"), checksum);
  // The play digest comes just before the checksum, which ends the summary; the save time (the wall
  // clock) is not in it.
  EXPECT_TRUE(std::regex_search(first.out, std::regex("\nplay digest: [0-9a-f]{16}\nchecksum: [0-9a-f]{16}\n$")))
      << first.out;
  EXPECT_EQ(SummaryValue(second.out, "play digest"), SummaryValue(first.out, "play digest"));
}

// The frame a printed milestone was reached at, -1 without it.
int FrameOf(const std::string& out, const std::string& milestone) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("milestone: " + milestone + " at frame ([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

// Chance sets the pace: at seed 7 the dice game is lost and the road goes on; at seed 1 the body runs
// out of stamina after its first swing and gets it back, so the hound falls a swing later, and the
// swings repeat until the battle is won (the rest of the script then comes that much later). The
// glade's battle takes as many swings as chance gives; at every seed the road stays under 14000 frames.
TEST_F(RunnerPlayThroughTest, ThePlayThroughReachesItsEndingAtOtherSeeds) {
  const std::vector<std::string> listed = ListedMilestones("content/input/play-through.milestones");
  const PlayRun atZero = PlayThrough((root_ / "zero").string());
  ASSERT_EQ(atZero.status, 0) << atZero.out;
  const int wonAtZero = FrameOf(atZero.out, "battle won");
  for (const int seed : {1, 7}) {
    const PlayRun run = PlayThrough((root_ / ("seed" + std::to_string(seed))).string(), seed);
    ASSERT_EQ(run.status, 0) << "seed " << seed << "\n" << run.out;
    EXPECT_TRUE(ReachedInOrder(run.out, listed)) << "seed " << seed;
    EXPECT_TRUE(support::Has(run.out, "errors logged: 0")) << run.out;
    if (seed == 7) {
      EXPECT_NE(run.out.find("milestone: minigame dice lose at frame"), std::string::npos) << run.out;
    }
    if (seed == 1) {
      EXPECT_EQ(FrameOf(run.out, "battle won"), wonAtZero + 660) << run.out;
      EXPECT_EQ(FrameOf(run.out, "scene ForestGlade") - FrameOf(atZero.out, "scene ForestGlade"), 660) << run.out;
    }
    EXPECT_LT(std::stoi(SummaryValue(run.out, "frames")), 14000) << run.out;
  }
}

// The Wanderer, once taken, turns round to walk back left: its turn holds its fixed-facing part still,
// so a body without one threw in every frame of the turn and never came round.
TEST_F(RunnerPlayThroughTest, TheTakenWandererTurnsRoundAndWalksBackLeft) {
  const fs::path script = root_ / "turn.txt";
  {
    std::ifstream in(kPlayThrough);
    std::ofstream out(script);
    std::string line;
    // The play-through's presses up to the take-over, with the repeat blocks among them whole.
    bool inKeptBlock = false;
    while (std::getline(in, line)) {
      if (line.rfind('+', 0) == 0 || line.rfind("end", 0) == 0) {
        if (inKeptBlock) out << line << '\n';
        if (line.rfind("end", 0) == 0) inKeptBlock = false;
        continue;
      }
      const size_t digits = line.find_first_not_of("0123456789");
      if (digits == 0 || digits == std::string::npos) continue;
      const bool kept = std::stoi(line.substr(0, digits)) < 3878;
      if (kept) out << line << '\n';
      inKeptBlock = kept && line.find(" repeat ") != std::string::npos;
    }
    out << "3888   <Keyboard>/a   1\n3968   <Keyboard>/a   0\n";
  }
  std::ofstream(root_ / "turn.milestones") << "body taken 10000000001\n";
  int status = -1;
  const std::string out = RunRunner("--log-level off --frames 4040 --input " + script.string() + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(support::Has(out, "active body: 10000000001")) << out;
}

TEST_F(RunnerPlayThroughTest, TheContinueScriptLoadsTheSavePointsSaveAndPlaysOnToTheSameEnding) {
  ASSERT_TRUE(fs::exists(kPlayThroughContinue));
  const PlayRun whole = PlayThrough((root_ / "data").string());
  ASSERT_EQ(whole.status, 0) << whole.out;
  // Two continues from the same save play alike.
  fs::copy(root_ / "data", root_ / "again", fs::copy_options::recursive);
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level off --input ") + kPlayThroughContinue + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(ReachedInOrder(out, ListedMilestones("content/input/play-through-continue.milestones")));
  EXPECT_TRUE(std::regex_search(out, std::regex("\noutcome: continued from slot 1 into scene Forest_Day at frame [0-9]+\n")))
      << out;
  EXPECT_TRUE(support::Has(out, "title: continue gate: Continue can be pressed, focus on Continue")) << "a save";
  EXPECT_TRUE(std::regex_search(out, std::regex("\nmilestone: ending at frame [0-9]+ \\(the ending handler returns to "
                                                "the title\\)\n")))
      << out;
  EXPECT_EQ(SummaryValue(out, "scene"), "Title");
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  // The play after the save point is the whole run's: its milestones and the state at the ending.
  const std::vector<std::string> wholeMilestones = PrintedMilestones(whole.out);
  const auto fromSave = std::find(wholeMilestones.begin(), wholeMilestones.end(), "save slot 1");
  ASSERT_NE(fromSave, wholeMilestones.end()) << whole.out;
  const std::vector<std::string> after(fromSave + 1, wholeMilestones.end());
  EXPECT_TRUE(ReachedInOrder(out, after));
  for (const auto& [name, value] : FinalState()) EXPECT_EQ(SummaryValue(out, name), value) << name;
  // So is what a save of it holds: the play digest is the whole run's, though the state checksum is
  // not (the whole run holds what no save carries).
  const std::string playDigest = SummaryValue(whole.out, "play digest");
  EXPECT_TRUE(std::regex_match(playDigest, std::regex("[0-9a-f]{16}"))) << whole.out;
  EXPECT_EQ(SummaryValue(out, "play digest"), playDigest);
  const std::string again =
      RunRunner(std::string("--log-level off --input ") + kPlayThroughContinue + Data("again"), status);
  ASSERT_EQ(status, 0) << again;
  EXPECT_EQ(SummaryValue(again, "checksum"), SummaryValue(out, "checksum"));
}

}  // namespace runner_play_through_test
