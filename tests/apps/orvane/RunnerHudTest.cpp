// The HUD road (content/input/hud.txt): the runner tells each change of what a HUD part shows beside
// the game state it shows, and the test holds one against the other; the road's type report lists
// the HUD types the road makes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_hud_test {

using support::RunRunner;

// The captures of every line matching the pattern, in order.
std::vector<std::smatch> Lines(const std::string& out, const std::string& pattern) {
  std::vector<std::smatch> found;
  const std::regex line(pattern);
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    found.push_back(*it);
  return found;
}

// The primary gauge's main bar is the active body's life over its maximum at every change, the
// trail never below it.
void CheckPrimaryGauge(const std::string& out) {
  const auto lines = Lines(out, "hud: primary gauge ([0-9.-]+) trail ([0-9.-]+), body (\\S+) life ([0-9-]+)/([0-9]+) at frame");
  ASSERT_FALSE(lines.empty()) << out;
  for (const auto& m : lines) {
    const int life = std::stoi(m[4]), max = std::stoi(m[5]);
    ASSERT_GT(max, 0) << m[0];
    EXPECT_NEAR(std::stof(m[1]), static_cast<float>(life) / static_cast<float>(max), 0.0015f) << m[0];
    EXPECT_GE(std::stof(m[2]) + 0.0015f, std::stof(m[1])) << m[0];
  }
  EXPECT_EQ(lines.front()[3], "Body") << "the Wanderer's body, taken";
}

// The secondary gauge follows the body's stamina (a frame late: the gauge reads it before the
// swing spends it), and when the stamina falls only its main bar follows.
void CheckSecondaryGauge(const std::string& out) {
  const auto lines = Lines(out, "hud: secondary gauge ([0-9.-]+) trail ([0-9.-]+), body stamina ratio ([0-9.-]+) at frame");
  ASSERT_GE(lines.size(), 2u) << out;
  bool fell = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const float main = std::stof(lines[i][1]), trail = std::stof(lines[i][2]);
    EXPECT_NEAR(main, std::stof(lines[i - 1][3]), 0.0015f) << lines[i][0];
    fell = fell || trail > main + 0.1f;
  }
  EXPECT_TRUE(fell) << "the swing spends stamina and the trail stays up\n" << out;
  EXPECT_NEAR(std::stof(lines.back()[1]), std::stof(lines.back()[3]), 0.0015f) << lines.back()[0];
}

// While the soul stands by the Wanderer the comparison shows over its body, and the panel's four
// lines show the comparison's absolute values.
void CheckStatComparison(const std::string& out) {
  const auto lines = Lines(out, "hud: body status panel over (\\S+), lines ([0-9-]+) ([0-9-]+) ([0-9-]+) ([0-9-]+), "
                                "comparison ([0-9-]+) ([0-9-]+) ([0-9-]+) ([0-9-]+) total ([0-9-]+) at frame");
  ASSERT_FALSE(lines.empty()) << out;
  for (const auto& m : lines) {
    EXPECT_EQ(m[1], "Body") << m[0];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::stoi(m[2 + i]), std::abs(std::stoi(m[6 + i]))) << m[0];
  }
  EXPECT_NE(out.find("hud: body status panel hidden"), std::string::npos) << "hidden once the body is taken";
}

// The elder names the gambler as the objective: the banner shows it, and in the forest the arrow
// points at the gambler's event point from where the player stands (right at or left of it, left past
// it), hidden while his event plays.
void CheckGuide(const std::string& out) {
  const auto banner = out.find("hud: banner 'Find the gambler in the forest ");
  EXPECT_NE(banner, std::string::npos) << out;
  const auto lines = Lines(out, "hud: guide marker hidden, exit marker hidden, arrow (left|right) \\(event point at x "
                                "([0-9.-]+), player at x ([0-9.-]+)\\) at frame");
  ASSERT_GE(lines.size(), 2u) << out;
  bool left = false, right = false;
  for (const auto& m : lines) {
    const bool rightward = std::stof(m[2]) >= std::stof(m[3]);
    EXPECT_EQ(m[1] == "right", rightward) << m[0];
    (rightward ? right : left) = true;
  }
  EXPECT_TRUE(left && right) << out;
  const auto gambler = out.find("milestone: event ForestGambler started");
  EXPECT_LT(out.find("arrow right (event point", out.find("milestone: scene Forest_Night")), gambler);
  EXPECT_NE(out.find("arrow hidden", out.rfind("arrow right (event point", gambler)), std::string::npos);
}

// Money given while the player has a body raises a number popup of the amount (one a grant, shown by
// the popup queue from the next frame on); before the Wanderer's body is taken there is nobody to stand
// over and none is made.
void CheckValuePopups(const std::string& out) {
  const auto taken = out.find("hud: primary gauge");
  const auto grants = Lines(out, "hud: item grant ([0-9-]+) at frame ([0-9]+)");
  const auto popups = Lines(out, "hud: value popup '([0-9-]+)' at frame ([0-9]+)");
  ASSERT_FALSE(popups.empty()) << out;
  size_t next = 0;
  for (const auto& grant : grants) {
    if (static_cast<size_t>(grant.position(0)) < taken) continue;
    ASSERT_LT(next, popups.size()) << grant[0];
    EXPECT_EQ(popups[next][1], grant[1]) << grant[0];
    EXPECT_GE(std::stoi(popups[next][2]), std::stoi(grant[2])) << grant[0];
    ++next;
  }
  EXPECT_EQ(next, popups.size()) << "one popup a grant\n" << out;
  EXPECT_LT(taken, static_cast<size_t>(popups.front().position(0)));
}

// The road plays on a keyboard, then a gamepad's button: both prompts turn from their keyboard glyphs to
// their gamepad glyphs, the switch prompt's variant drawing the device's own glyph.
void CheckDeviceGlyphs(const std::string& out) {
  const auto keys = out.find("hud: switch prompt keyboard variant, glyph km_space, device Keyboard");
  const auto pad = out.find("hud: switch prompt gamepad variant, glyph xi_a, device Gamepad");
  ASSERT_NE(keys, std::string::npos) << out;
  ASSERT_NE(pad, std::string::npos) << out;
  EXPECT_LT(keys, pad);
  const auto confirmKeys = out.find("hud: confirm prompt keyboard and mouse glyphs, device Keyboard");
  const auto confirmPad = out.find("hud: confirm prompt other pad glyphs, device Gamepad");
  ASSERT_NE(confirmKeys, std::string::npos) << out;
  ASSERT_NE(confirmPad, std::string::npos) << out;
  EXPECT_LT(confirmKeys, confirmPad);
  EXPECT_LT(out.find("milestone: battle won"), pad);
}

// The health displays follow the active body's life: before a body is taken the percentage shows no
// digit and both overlays are parked; once the Wanderer's body is taken the digits spell its life's
// percentage and each overlay shows a layer only at or below its share of the maximum.
void CheckHealthDisplays(const std::string& out) {
  const auto taken = out.find("milestone: body taken");
  ASSERT_NE(taken, std::string::npos) << out;
  const auto percent = Lines(out, "hud: health percent digits (\\S+), body life ([0-9-]+)/([0-9]+) at frame");
  ASSERT_FALSE(percent.empty()) << out;
  bool shown = false;
  for (const auto& m : percent) {
    const int life = std::stoi(m[2]), max = std::stoi(m[3]);
    if (m[1] == "none") continue;
    int n = max > 0 ? life * 100 / max : 0;
    if (n == 0 && life > 0) n = 1;
    EXPECT_EQ(m[1], std::to_string(n)) << m[0];
    EXPECT_LT(taken, static_cast<size_t>(m.position(0))) << m[0];
    shown = true;
  }
  EXPECT_TRUE(shown) << out;
  EXPECT_NE(out.find("hud: health percent digits none, body life"), std::string::npos) << out;
  for (const char* kind : {"low health overlay", "low health overlay by status"}) {
    const auto lines = Lines(out, std::string("hud: ") + kind + " (parked|first (on|off) second (on|off)), body life ([0-9-]+)/([0-9]+) at frame");
    ASSERT_FALSE(lines.empty()) << kind << "\n" << out;
    EXPECT_EQ(lines.front()[1], "parked") << kind;
    const float first = std::string(kind) == "low health overlay" ? 0.3f : 0.5f;
    bool followed = false;
    for (const auto& m : lines) {
      if (m[1] == "parked") continue;
      const float life = std::stof(m[4]), max = std::stof(m[5]);
      EXPECT_EQ(m[2] == "on", life <= max * first) << m[0];
      EXPECT_EQ(m[3] == "on", life <= max * 0.15f) << m[0];
      followed = true;
    }
    EXPECT_TRUE(followed) << kind << "\n" << out;
  }
}

// In the village the exit to the forest (x 4) is the one open point the player comes within 8 units
// of: the location marker names the map it leads to beside it while no event plays, and hides while the
// elder's event plays.
void CheckLocationMarker(const std::string& out) {
  const auto lines = Lines(out, "hud: location marker (on screen|at the edge|hidden)(?: '([^']*)')?, player at x ([0-9.-]+) at frame");
  ASSERT_FALSE(lines.empty()) << out;
  bool shown = false, hiddenAfter = false;
  for (const auto& m : lines) {
    if (m[1] == "on screen") {
      EXPECT_EQ(m[2], "Old Forest") << m[0];
      EXPECT_LT(std::abs(std::stof(m[3]) - 4.0f), 8.0f) << m[0];
      shown = true;
    } else if (m[1] == "hidden" && shown) {
      hiddenAfter = true;
    }
  }
  EXPECT_TRUE(shown && hiddenAfter) << out;
  const auto elder = out.find("milestone: event VillageElder started");
  EXPECT_LT(out.find("hud: location marker on screen 'Old Forest'"), elder);
  EXPECT_NE(out.find("hud: location marker hidden", elder), std::string::npos);
}

class RunnerHudTest : public support::RunnerFolderTest {
 protected:
  RunnerHudTest() : RunnerFolderTest("orvane-runner-hud-") {}
};

// One play of the road for every check: the road takes a while.
TEST_F(RunnerHudTest, TheHudRoadShowsEachPartAgainstTheGameState) {
  const auto types = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input content/input/hud.txt" + Data() +
                                        " --report-types " + types.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("milestone: battle won"), std::string::npos) << out;
  const auto report = support::ReadTypeReport(types);
  const auto made = [&](const std::string& type) {
    const auto it = report.find(type);
    return it != report.end() && it->second.first > 0;
  };
  {
    SCOPED_TRACE("gauges and panels");
    CheckPrimaryGauge(out);
    CheckSecondaryGauge(out);
    CheckStatComparison(out);
    EXPECT_NE(out.find("hud: charge gauge 0.000, soul gauge 0/100"), std::string::npos) << out;
    CheckHealthDisplays(out);
    for (const char* type : {"HealthPercentDisplay", "LowHealthOverlay", "LowHealthOverlayByStatus", "AutoHudPanel", "PrimaryStatusGauge", "SecondaryStatusGauge", "FullChargeGauge",
                             "AnimationOneShot", "BodyStatusPanel", "StatCompareBinder"})
      EXPECT_TRUE(made(type)) << type;
  }
  {
    SCOPED_TRACE("notices, icons and markers");
    // The hound's battle stacks its defeat counter (none defeated of two) and takes it down again.
    const auto begun = out.find("milestone: battle begun"), notice = out.find("hud: battle notices 'Defeated 0/2'");
    ASSERT_NE(notice, std::string::npos) << out;
    EXPECT_LT(begun, notice);
    EXPECT_NE(out.find("hud: battle notices none", notice), std::string::npos);
    // The player's lock takes the hound, the battle's one unit: the marker shows over it, and goes with the
    // battle.
    const auto lock = out.find("hud: target lock marker over the battle's unit Body, target held the battle's unit Body");
    ASSERT_NE(lock, std::string::npos) << out;
    EXPECT_LT(begun, lock);
    EXPECT_NE(out.find("hud: target lock marker none", lock), std::string::npos);
    CheckDeviceGlyphs(out);
    // Placed in the HUD and made with it (the road raises no goal character, route exit, item effect or
    // quest cut-in for some of them to show).
    CheckGuide(out);
    CheckLocationMarker(out);
    for (const char* type : {"ObjectiveGuide", "ObjectiveMarker", "ObjectiveMarkerBinder", "RouteExitMarker",
                             "RouteExitBinder", "DirectionArrowView", "DirectionArrowBinder", "EffectPopupSpawner",
                             "FoodNameNotifier", "FoodNameLabel", "NotificationBanner", "CanvasGroupFader",
                             "QuestCutInImage", "TimedEffectIconList", "DeviceVariantSwitch", "TargetLockMarkerSpawner", "TargetLockMarker",
                             "BattleNotice", "DeviceGlyphImage", "DeviceGlyphSwitcher", "LocationNameBanner",
                             "NearestLocationMarker"})
      EXPECT_TRUE(made(type)) << type;
    // The location banner waits for the first day: the road's new game never starts one, so it names
    // nothing and keeps both parts down.
    EXPECT_NE(out.find("hud: location banner '' '', parts -/-, scene , phase 0 at frame"), std::string::npos) << out;
    EXPECT_EQ(out.find("hud: location banner '", out.find("hud: location banner '") + 1), std::string::npos) << out;
  }
  {
    SCOPED_TRACE("popups and food panels");
    CheckValuePopups(out);
    // The food panels join the HUD's group when they wake; nothing refreshes them on the road (the
    // character status page does).
    EXPECT_NE(out.find("hud: food panels: combination '', buff '', entries A 1 B 1"), std::string::npos) << out;
    for (const char* type : {"FoodEffectHudGroup", "CombinationPanel", "FoodBuffPanel", "FoodEntryPanelA",
                             "FoodEntryPanelB", "ValuePopupSpawner", "ValuePopup", "PlayerPopupSpawner"})
      EXPECT_TRUE(made(type)) << type;
  }
}

// The glade road (content/input/hud-glade.txt): the Warden taken brings the soul its next level as he
// goes down, and its popup rises once; the battle's end reaches the quest tracker's view; the system menu hides the HUD
// panel's markers while it is open; the target markers stand hidden, as nothing names a target.
TEST_F(RunnerHudTest, TheGladeRoadShowsTheLevelUpTheTrackerAndTheMenuPanel) {
  const auto types = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off --scene ForestGlade --input content/input/hud-glade.txt" + Data() +
                                        " --report-types " + types.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  const auto down = out.find("milestone: unit down 20000000003");
  ASSERT_NE(down, std::string::npos) << out;
  // One level: one popup, after the soul's level has turned.
  const auto popups = Lines(out, "hud: level-up popup '([^']*)', soul level ([0-9]+) at frame");
  ASSERT_EQ(popups.size(), 1u) << out;
  EXPECT_EQ(popups.front()[1], "Level up!");
  EXPECT_EQ(popups.front()[2], "2");
  const auto level = out.find("hud: soul level 2 at frame");
  EXPECT_LT(down, level) << "as the Warden goes down";
  EXPECT_LT(level, out.find("hud: level-up popup"));
  // The tracker's view takes the flag and the text the battle flow writes at its end.
  const auto tracker = Lines(out, "hud: quest tracker view flag (on|off), value ('[^']*'|none), target flag on at frame");
  ASSERT_GE(tracker.size(), 2u) << out;
  EXPECT_EQ(tracker.front()[1], "off");
  EXPECT_EQ(tracker.front()[2], "none");
  EXPECT_EQ(tracker.back()[1], "on") << tracker.back()[0];
  EXPECT_NE(tracker.back()[2], "none") << tracker.back()[0];
  // Shown, hidden with the menu open, shown again when it closes.
  const auto shown = out.find("hud: canvas panel markers shown, system menu closed");
  const auto hidden = out.find("hud: canvas panel markers hidden, system menu open");
  ASSERT_NE(shown, std::string::npos) << out;
  ASSERT_NE(hidden, std::string::npos) << out;
  EXPECT_LT(shown, hidden);
  EXPECT_NE(out.find("hud: canvas panel markers shown, system menu closed", hidden), std::string::npos) << out;
  const auto markers = Lines(out, "hud: target markers: character marker (hidden|over \\S+), value label anchor (\\S+), "
                                  "name label over (\\S+), target (\\S+) at frame");
  ASSERT_FALSE(markers.empty()) << out;
  EXPECT_EQ(markers.back()[1], "hidden") << markers.back()[0];
  for (const auto& m : markers) {
    EXPECT_TRUE(m[1] == "hidden" || m[1] == "over none") << m[0];
    EXPECT_EQ(m[2], "none") << m[0];
    EXPECT_EQ(m[3], "none") << m[0];
    EXPECT_EQ(m[4], "none") << m[0];
  }
  EXPECT_NE(out.find("hud: registered panel RegisteredPanel"), std::string::npos) << out;
  EXPECT_NE(out.find("hud: player locator at Body"), std::string::npos) << out;
  const auto report = support::ReadTypeReport(types);
  for (const char* type : {"FloatingPopup", "QuestTrackerView", "HudCanvasPanel", "HudTargetPart", "CharacterMarker",
                           "CharacterMarkerBinder", "ValueLabel", "ValueLabelBinder", "TargetNameLabel",
                           "TargetNameLabelBinder", "HudPanelRegistrant", "PlayerLocator", "PromptMarkerSpawner"}) {
    const auto it = report.find(type);
    EXPECT_TRUE(it != report.end() && it->second.first > 0) << type;
  }
}

}  // namespace runner_hud_test
