/*
 * Calls the special-skill recording routine directly with chosen state ids and reads the use
 * counts from the play records. SetUp binds a new save and gives the rig the player-side tag and a
 * known skill. The routine keeps a latch between calls: a skill state counts once and sets it, and
 * state 9 clears it.
 */
#include <gtest/gtest.h>

#include "character/machine/FsmCharacterRoutines.h"
#include "save/GameSaveData.h"
#include "save/PlayRecords.h"
#include "src/foundation/CharacterFixture.h"
#include "src/save/records/RecordsFixture.h"

namespace {

using namespace orvane;

class SpecialSkillRecord : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(rectest::Host());
    CurrentPlayRecords().Bind(std::make_shared<GameSaveData>(1));
    rig.root->set_tag(CharacterBase::kPlayerSideTag);
    rig.component->Calculator->SetWeaponSpecialSkillId(6);
    routine = FsmCharacterRoutines::SpecialSkillRecord(rig.character);
  }

  std::int32_t Uses(std::size_t entry) const {
    return (*CurrentPlayRecords().Record()->SkillCounts)[entry].Counts->front();
  }
  std::int32_t Run(std::int32_t state) {
    // The routine reads the state at each call, so setting the field is all that is needed, and it
    // returns the id it saw.
    rig.character->state = state;
    return routine();
  }

  chartest::CharacterRig rig{"Player", engine::Vector3(0, 0, 0)};
  std::function<std::int32_t()> routine;
};

TEST_F(SpecialSkillRecord, CountsOneUsePerEntryUntilStateNineClearsTheLatch) {
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(Uses(1), 0);
  EXPECT_EQ(Run(22), 22);
  EXPECT_EQ(Uses(1), 1);
  Run(22);
  Run(29);
  Run(1);
  EXPECT_EQ(Uses(1), 1);
  Run(9);
  Run(25);
  EXPECT_EQ(Uses(1), 2);
  EXPECT_EQ(Uses(0), 0);
}

TEST_F(SpecialSkillRecord, OtherStatesOtherSidesAndUnknownSkillsCountNothing) {
  for (std::int32_t state : {21, 26, 28, 30}) Run(state);
  EXPECT_EQ(Uses(1), 0);
  rig.root->set_tag("Untagged");
  Run(23);
  EXPECT_EQ(Uses(1), 0);
  rig.root->set_tag(CharacterBase::kPlayerSideTag);
  rig.component->Calculator->SetWeaponSpecialSkillId(77);
  Run(24);  // no row: the latch is set all the same
  // The known skill is back, yet 24 adds nothing, because the failed lookup already used up this
  // chain.
  rig.component->Calculator->SetWeaponSpecialSkillId(6);
  Run(24);
  EXPECT_EQ(Uses(1), 0);
}

}  // namespace
