// The character pages road: the play-through's opening into the forest, then the system menu's status
// page once for the soul and once for the Wanderer after the take-over. What each page shows is held
// against the game state the runner prints beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_character_pages_test {

using support::RunRunner;

// Plays one input script through the runner once and judges the whole run from its printed text
// and its type report. The output is cut into the lines of each showing of the pages. The first
// line of a showing carries the game state, from which the expected page texts are built, so most
// numbers compared are read from the run and not fixed here. The soul's showing is read first
// because its stat lines are expected again, unchanged, beside the body's gauges.
constexpr const char* kScript = "content/input/character-pages.txt";

// The "pages: ..." lines printed while the pages were shown the n-th time (0 or 1).
std::vector<std::string> Showing(const std::string& out, int n) {
  // The counter starts at -1, so lines printed before the first showing belong to no n. The
  // "shown" line raises it and is then kept itself, which makes it element 0 of the result. A
  // "hidden" line is dropped but does not end the showing: later lines still count to it until the
  // next "shown" line.
  std::vector<std::string> lines;
  // The greedy capture gives back only the final " at frame N", so the text may hold commas,
  // quotes and brackets. With the newline in the pattern, a line cut off at the end of the output
  // does not match.
  static const std::regex line("pages: ([^\n]*) at frame [0-9]+\n");
  int shown = -1;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[1];
    if (text.rfind("character pages shown", 0) == 0) ++shown;
    else if (text == "character pages hidden") continue;
    if (shown == n) lines.push_back(text);
  }
  return lines;
}

// The first line of the list that starts with the prefix; empty without one.
std::string Line(const std::vector<std::string>& lines, const std::string& prefix) {
  // When a page printed several times during one showing, its earliest line wins.
  for (const auto& text : lines)
    if (text.rfind(prefix, 0) == 0) return text;
  return {};
}

// Returns one capture of the first match anywhere in the text, or an empty string when nothing
// matches. Since an empty capture looks the same, callers assert that a key value is not empty
// before trusting a comparison.
std::string Group(const std::string& text, const std::string& pattern, int group = 1) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? std::string(m[group]) : std::string();
}

class RunnerCharacterPagesTest : public support::RunnerFolderTest {
 protected:
  RunnerCharacterPagesTest() : RunnerFolderTest("orvane-runner-character-pages-") {}
};

TEST_F(RunnerCharacterPagesTest, ThePagesShowTheSoulAndThenTheTakenBodyAndTheReportListsTheirTypesAsMade) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(
      std::string("--log-level off --input ") + kScript + Data() + " --report-types " + report.string(), status);
  // A failed run ends the test here, before its output and report are taken apart.
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "8 of 8 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;

  // The soul: its own values, simple gauges (no maximum), its level and the experience still needed.
  const auto soul = Showing(out, 0);
  // Guards the element 0 access below; an output without the first showing gives an empty list.
  ASSERT_FALSE(soul.empty()) << out;
  const std::string who = soul[0];
  ASSERT_NE(who.find(", no body"), std::string::npos) << who;
  // The pattern stops before the slash because the soul's gauges are expected without a maximum:
  // "life 80/100" would give "80".
  const std::string life = Group(who, "soul level [0-9]+ experience [0-9]+ life ([0-9]+)/");
  const std::string stamina = Group(who, " stamina ([0-9.]+) wear");
  const std::string wear = Group(who, " wear ([0-9]+)");
  const std::string gauge = Group(who, " gauge ([0-9]+)/");
  const int level = std::stoi(Group(who, "soul level ([0-9]+)"));
  const int experience = std::stoi(Group(who, "experience ([0-9]+)"));
  // An empty value would build an expectation of blank gauges, which a blank page could then meet.
  ASSERT_FALSE(life.empty()) << who;
  // The cost is what is left to 100 experience, so 30 experience gives cost '70'. This holds only
  // at the level the road reaches, level 2.
  const std::string soulLines = "lines [Life=" + life + "] [Stamina=" + stamina + "] [Wear=" + wear + "%], level '" +
                                std::to_string(level) + "' cost '" + std::to_string(100 - experience) + "'";
  EXPECT_EQ(Line(soul, "status page"), "status page gauges '" + life + "' '" + stamina + "' '" + gauge + "', " + soulLines)
      << "level 2 needs 100 experience";
  EXPECT_EQ(Line(soul, "equipment"), "equipment values '' '' '' '', detail '', lines none")
      << "without a body the body's pages change nothing";
  EXPECT_EQ(Line(soul, "special skills"), "special skills title '', rows none");
  EXPECT_EQ(Line(soul, "portrait"), "portrait hidden sprite none");
  EXPECT_EQ(Line(soul, "growth badge"), "growth badge hidden, growth points 0");
  EXPECT_EQ(Line(soul, "preview"), "preview Player(Clone) at (27.7778, -8.59259, 72.4722) euler (0, 90, 0) scale (50, "
                                   "50, 50) layer 5 tag PreviewModel, under PreviewStage")
      << "a copy of the player object, placed, turned and scaled for the preview";
  EXPECT_EQ(Line(soul, "meal modifiers"), "meal modifiers rows 0, content height 0, control mark off");
  EXPECT_EQ(Line(soul, "special skill list"), "special skill list [1 ???] [3 ???] [2 ???], acquired 0")
      << "every listed special skill in list order, locked while none is acquired";

  // The Wanderer: its gauges with their maximums, its row, weapon and special skill, its portrait
  // and its model.
  const auto body = Showing(out, 1);
  ASSERT_FALSE(body.empty()) << out;
  const std::string taken = body[0];
  // Here the capture keeps the slash and the maximum, as a body's gauges show both.
  const std::string bodyLife = Group(taken, "body [^ ]+ id [0-9]+ life ([0-9]+/[0-9]+)");
  // The word after the number picks the value: the body's stamina stands before "strength", the
  // soul's before "wear".
  const std::string bodyStamina = Group(taken, "body .* stamina ([0-9.]+/[0-9.]+) strength");
  const std::string strength = Group(taken, " strength ([0-9]+)");
  const std::string trunk = Group(taken, " trunk ([0-9]+)");
  ASSERT_FALSE(bodyLife.empty()) << taken;
  const std::string gauges =
      "gauges '" + bodyLife + "' '" + bodyStamina + "' '" + Group(taken, " gauge ([0-9]+/[0-9]+)") + "'";
  EXPECT_EQ(Line(body, "status page"), "status page " + gauges + ", " + soulLines)
      << "a controlled body shows its gauges beside the soul's lines";
  const std::string normal = Line(body, "normal skills");
  // The skill page must repeat exactly the three gauges of the status page.
  EXPECT_EQ(Group(normal, "^normal skills (gauges '[^']*' '[^']*' '[^']*')"), gauges);
  EXPECT_NE(normal.find("title 'Skills', rows [Slash=-] [Second slash=-]"), std::string::npos) << normal;
  // Each row prints as one bracketed pair, so counting the opening brackets counts the rows.
  EXPECT_EQ(std::count(normal.begin(), normal.end(), '['), 12) << "twelve categories: " << normal;
  EXPECT_EQ(Line(body, "special skills"), "special skills title 'Special skill', rows [Rising Cut=120]")
      << "the Traveller's Blade's special skill";
  // The equipment page shows maximums only, so the part after the slash is taken: "80/120" gives
  // "120".
  EXPECT_EQ(Line(body, "equipment"),
            "equipment values '" + bodyLife.substr(bodyLife.find('/') + 1) + "' '" +
                bodyStamina.substr(bodyStamina.find('/') + 1) + "' '" + strength + "' '" + trunk +
                "', detail 'The Wanderer', lines [Weapon=Sword] [Weapon type=One-handed sword] [Body=Human] "
                "[Grade=Common] [Special skill=Rising Cut] [A traveller who fell asleep by the forest path.=]");
  EXPECT_EQ(Line(body, "portrait"), "portrait shown sprite face_wanderer");
  EXPECT_EQ(Line(body, "preview"),
            "preview Model at (0, 0, 0) euler (0, 90, 0) scale (50, 50, 50) layer 5 tag PreviewModel, under PreviewStage")
      << "the loader's model of the body's row";
  EXPECT_EQ(Line(body, "meal modifiers"), "meal modifiers rows 0, content height 0, control mark on");

  // The taken body's preview: its character visuals keep the parts of its weapon (kind 1, variant 1) only.
  EXPECT_NE(out.find(" previews Model shows Mesh ShortBlade HipSheath, hides LongBlade BackSheath\n"), std::string::npos)
      << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"CharacterVisuals", "StatusPage", "StatusPanelSet", "StatusGaugePanel", "StatRow", "CharacterStatusScreen",
                           "BodyPortraitPanel", "GrowthAvailableBadge", "FixedLabelSet", "NormalSkillPage",
                           "NormalSkillView", "SkillListPanel", "SkillRow", "SpecialSkillPage", "SpecialSkillView",
                           "SpecialSkillListPanel", "SpecialSkillRow", "EquipmentPage", "EquipmentView",
                           "ModelPreviewSpawner", "PreviewModelLoader", "InputGlyphIcon", "SpecialSkillList",
                           "SpecialSkillListView", "SpecialSkillListItem", "TwoStateButton"}) {
    const auto it = types.find(type);
    // Must stop the test on a missing type, as the next line reads through the iterator.
    ASSERT_NE(it, types.end()) << type;
    EXPECT_EQ(it->second.second, "content") << type;
  }
}

}  // namespace runner_character_pages_test
