// The runner's report of the component types a run made (--report-types) and its summary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

class RunnerTypeReportTest : public support::RunnerFolderTest {
 protected:
  RunnerTypeReportTest() : RunnerFolderTest("orvane-runner-types-") {}
};

TEST_F(RunnerTypeReportTest, TheNewGameRoadReportsEveryGameTypeOnceWithTheSummarysCounts) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off" + Data() + " --report-types " + report.string(), status);
  ASSERT_EQ(status, 0) << out;

  const std::regex line(R"(([A-Za-z0-9_]+)\t([0-9]+)\t(content|code|none|base|unused by the game)(\tlisted as (base|unused by the game))?)");
  std::map<std::string, std::string> from;
  int made = 0, counted = 0, bases = 0, unused = 0;
  std::string previous;
  std::ifstream in(report);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, line)) << "malformed line '" << text << "'";
    const std::string name = m[1], kind = m[3], listed = m[5];
    EXPECT_LT(previous, name) << "names are unique and sorted";
    previous = name;
    const bool none = kind == "none" || kind == "base" || kind == "unused by the game";
    EXPECT_EQ(m[2] == "0", none) << text;
    EXPECT_TRUE(listed.empty() || !none) << "only a listed type that was made names its listing: " << text;
    from[name] = kind;
    const std::string apart = listed.empty() ? (none && kind != "none" ? kind : "") : listed;
    if (apart == "base") ++bases;
    else if (apart == "unused by the game") ++unused;
    else {
      ++counted;
      made += !none;
    }
  }
  EXPECT_GT(counted, 500);
  EXPECT_NE(out.find("component types made: " + std::to_string(made) + " of " + std::to_string(counted) + " (apart: " +
                     std::to_string(bases) + " base, " + std::to_string(unused) + " unused by the game"),
            std::string::npos)
      << out;
  // The boot object is made by the start-up code, the village's field root and the HUD come from
  // their scenes, and the characters' abstract base is one no run makes.
  EXPECT_EQ(from["BootComponent"], "code");
  EXPECT_EQ(from["FieldSceneRoot"], "content");
  EXPECT_EQ(from["HudRoot"], "content");
  EXPECT_EQ(from["HudStatusPanel"], "content") << "the popup queue's status panel, in the HUD";
  EXPECT_EQ(from["CharacterBase"], "base");
  // The forest's camera picks highlights; its two characters carry their own triggers.
  EXPECT_EQ(from["HighlightManager"], "content");
  EXPECT_EQ(from["HighlightTrigger"], "content");
  EXPECT_EQ(from["HighlightEffect"], "content");
  EXPECT_EQ(from.count("Transform"), 0u) << "the engine's own types are not the game's";
}

// The play-through's battle spawns the effect pool's prefabs: their curve, settings, light and trail
// components come from the bundled effect prefabs, the pool's instance component from its code; the
// reels' views come from the HUD's extra window.
TEST_F(RunnerTypeReportTest, ThePlayThroughMakesTheEffectPrefabsAndTheReelViewsFromContent) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level off --input content/input/play-through.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  const auto lines = support::ReadTypeReport(report);
  for (const char* name : {"EffectSettings", "LightIntensityCurve", "ScaleCurve", "ShaderColorGradient",
                           "ShaderFloatCurve", "ParticleGravityCurve", "ParticleLights", "ParticleTrailLines",
                           "PhysicsLineTrail"}) {
    ASSERT_TRUE(lines.contains(name)) << name;
    EXPECT_EQ(lines.at(name).second, "content") << name;
    EXPECT_GT(lines.at(name).first, 0) << name;
  }
  ASSERT_TRUE(lines.contains("PooledEffect"));
  EXPECT_EQ(lines.at("PooledEffect").second, "code");
  // The gambler's reels show their views in the HUD's extra window.
  for (const char* name : {"ReelGameUi", "ReelGamePanel", "ReelChoicePanel", "ReelGameMenuPanel", "ReelGameGauge",
                           "ReelResultPanel", "ReelMoneyCounter"}) {
    ASSERT_TRUE(lines.contains(name)) << name;
    EXPECT_EQ(lines.at(name).second, "content") << name;
  }
}

TEST_F(RunnerTypeReportTest, AReportThatCannotBeWrittenEndsTheRunNonZeroNamingIt) {
  int status = -1;
  const std::string file = (root_ / "missing" / "types.txt").string();
  const std::string out = RunRunner("--log-level off --input none" + Data() + " --report-types " + file, status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("cannot write the type report " + file), std::string::npos) << out;
}

}  // namespace
