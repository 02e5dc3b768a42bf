// The field-battle road (content/input/field-battle.txt): the play-through's road to its save point,
// where the hound's first swing also breaks the forest's crate and both drops are collected, then
// the save point's slot loaded back, whose forest is built without the crate.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::Has;
using support::RunRunner;

class RunnerFieldBattleTest : public support::RunnerFolderTest {
 protected:
  RunnerFieldBattleTest() : RunnerFolderTest("orvane-runner-field-battle-") {}
};

// The report's lines as name -> "count<TAB>origin".
std::map<std::string, std::string> ReadTypes(const std::filesystem::path& file) {
  std::map<std::string, std::string> types;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) types[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return types;
}

TEST_F(RunnerFieldBattleTest, TheCrateBreaksTheDropsAreCollectedAndTheLoadedForestLeavesTheCrateOut) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(
      "--log-level off --input content/input/field-battle.txt --report-types " + report.string() + Data(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("\nmilestones: [0-9]+ reached, 9 of 9 listed reached in order\n")))
      << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;

  // The crate's herb was used (the item counted) and the hound's coin pouch paid (the money earned:
  // the elder's 150, the reels' 600 and the pouch's 41).
  EXPECT_TRUE(Has(out, "wallet: 771")) << out;
  EXPECT_TRUE(Has(out, "play records: defeats 1, money earned 791, foods 1 x1, items 1001 x1")) << out;
  // The break is recorded with the forest's map, saved in slot 1, and the forest loaded from it
  // places no crate.
  EXPECT_TRUE(Has(out, "broken objects: map 3 forest-crate-1")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("\nslot 1 read back: map 3, money 771, [^\n]*, broken objects map 3 "
                                                "forest-crate-1\n")))
      << out;
  EXPECT_TRUE(Has(out, "scene: Forest_Night")) << out;
  EXPECT_TRUE(Has(out, "field objects: 0 placed, 1 skipped")) << out;

  const auto types = ReadTypes(report);
  for (const char* name : {"AsyncParticleController", "BreakableMapObject", "HitRelay", "ItemPrefabTable",
                           "ItemEffectTableCache", "BattleTableLookup"}) {
    ASSERT_TRUE(types.count(name)) << name;
    EXPECT_TRUE(types.at(name).ends_with("\tcontent")) << name << ": " << types.at(name);
  }
  ASSERT_TRUE(types.count("PickupMarker"));
  EXPECT_TRUE(types.at("PickupMarker").ends_with("\tcode")) << types.at("PickupMarker");
}

}  // namespace
