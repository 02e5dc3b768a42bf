// Soul skills set once and answer their values while set: the bit operations, the kinds' two tiers,
// and the copy the component takes of the game state when it wakes.
#include "field/stage/SoulSkillFlags.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "src/masterdata/tables9/Fixture.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace soul_skill_flags_test {

// The bits are assigned after AddComponent, because waking fills them from the game state; set
// earlier they would be overwritten.
engine::Ref<SoulSkillFlags> Flags(std::int32_t bits) {
    auto flags = engine::GameObject::Create("SoulSkills")->AddComponent<SoulSkillFlags>();
    flags->Bits = bits;
    return flags;
}

// The answer is bits & mask as it was before the call, and the bits become bits | mask. For bits 4
// and mask 6 the answer is 4 and 6 remains.
TEST(SoulSkillFlagsTest, TestAndSetAnswersThePartAlreadySet) {
    // bits, mask, answer, bits after
    const std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {1, 4, 0, 5}, {5, 4, 4, 5}, {4, 6, 4, 6}, {0, 0, 0, 0}, {7, 7, 7, 7},
    };
    for (const auto& [bits, mask, answer, after] : cases) {
        const auto flags = Flags(bits);
        EXPECT_EQ(flags->TestAndSet(mask), answer) << bits << " " << mask;
        EXPECT_EQ(flags->Bits, after) << bits << " " << mask;
    }
    const auto flags = Flags(0b1111);
    // Clearing removes only the bits of the mask: 1111 without 0101 leaves 1010.
    flags->Clear(0b0101);
    EXPECT_EQ(flags->Bits, 0b1010);
}

TEST(SoulSkillFlagsTest, ValuesComeFromTheRowOfTheBitWhileItIsSet) {
    t9::Tables tables;
    tables.Add("SoulSkill", R"([{"Id": 2, "Kind": "PrimaryB", "Value": 8}, {"Id": 512, "Kind": "SecondaryD", "Value": 9},
                                {"Id": 16, "Kind": "PrimaryE", "Value": 4}])");
    tables.Host();
    // 512 and 2 are set and have rows, 64 is set without a row, and 16 has a row but is not set.
    const auto flags = Flags(512 | 2 | 64);
    EXPECT_EQ(flags->GetValue(2), 8);
    EXPECT_EQ(flags->GetValue(16), 0) << "not set";
    EXPECT_EQ(flags->GetValue(64), 0) << "set, but no row";
    EXPECT_EQ(flags->GetValue(2 | 16), 0) << "every bit must be set";
    // kind, tier one, tier two
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {10, 0, 9}, {14, 0, 9}, {3, 8, 0}, {17, 8, 0}, {1, 0, 0}, {7, 0, 0}, {6, 0, 0}, {22, 0, 0}, {0, 0, 0},
    };
    // Kinds 3 and 17 read the 8 of bit 2 in tier one, kinds 10 and 14 the 9 of bit 512 in tier
    // two. Kind 1 gives 0 only because bit 16 is missing, as the step after the loop shows.
    for (const auto& [kind, one, two] : cases) {
        EXPECT_EQ(flags->GetTierOneValue(kind), one) << kind;
        EXPECT_EQ(flags->GetTierTwoValue(kind), two) << kind;
        EXPECT_EQ(flags->DefenceBonusAgainst(kind), one) << kind;
        EXPECT_EQ(flags->AttackBonusAgainst(kind), two) << kind;
    }
    flags->Bits = 16;
    EXPECT_EQ(flags->GetTierOneValue(1), 4);
    flags->Bits = 0;
    EXPECT_EQ(flags->GetTierTwoValue(10), 0) << "bit 512 no longer set";
}

TEST(SoulSkillFlagsTest, WakingTakesTheSavedBitsAndRegistersAsTheCounter) {
    gstest::ResetGameState();
    // Must be set before the component is added: the copy is taken within AddComponent, with no
    // frame in between.
    GameState::SoulSkillMask = 0b1001;
    const auto flags = engine::GameObject::Create("SoulSkills")->AddComponent<SoulSkillFlags>();
    EXPECT_EQ(flags->Bits, 0b1001);
    ASSERT_TRUE(GlobalGameState::Counter());
    EXPECT_EQ(GlobalGameState::Counter()->LearnedSkillMask(), 0b1001);
    // Changes the live bits only: 1001 | 0100 = 1101, the value the export must find.
    flags->TestAndSet(0b0100);
    EXPECT_EQ(GameState::SoulSkillMask, 0b1001) << "the saved copy is never written back";
    GameSaveData save(0);
    GameState::Export(save, 1, engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(save.CounterValue, 0b1101) << "the export reads the live bits";
}

}  // namespace soul_skill_flags_test
}  // namespace orvane
