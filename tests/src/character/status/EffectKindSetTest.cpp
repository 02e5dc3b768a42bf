#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/status/EffectKindSet.h"
#include "engine/math/Random.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/PassiveSkillEffects.h"
#include "save/PlayRecords.h"
#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/tables9/Fixture.h"
#include "support/Expectations.h"

namespace {

using namespace orvane;

// Passive skill rows (id = kind; Param1..3 = fields 4..6), the three lotteries of weapon 5, and a
// character with life 50/100, stamina 30/100, strength 100 and trunk 200.
class EffectKindSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables
            .Add("PassiveSkill", R"([
                {"Id": 3, "Param1": 10}, {"Id": 5, "Param1": 15}, {"Id": 7, "Param1": 1},
                {"Id": 8, "Param1": 50}, {"Id": 11, "Param1": 25}, {"Id": 12, "Param1": 30},
                {"Id": 18, "Param1": 15}, {"Id": 20, "Param1": 100, "Param2": 25},
                {"Id": 22, "Param1": 2, "Param2": 10}, {"Id": 24, "Param1": 80}, {"Id": 25, "Param1": 150},
                {"Id": 27, "Param1": 60}, {"Id": 30, "Param1": 100},
                {"Id": 1, "Param1": 5, "Param2": 30}, {"Id": 2, "Param1": 40}, {"Id": 4, "Param1": 50},
                {"Id": 6, "Param1": 2, "Param2": 10}, {"Id": 9, "Param1": 3}, {"Id": 10, "Param1": 60, "Param2": 5},
                {"Id": 13, "Param1": 15, "Param2": 4, "Param3": 6}, {"Id": 14, "Param1": 4, "Param2": 10},
                {"Id": 16, "Param1": 12}, {"Id": 28}, {"Id": 29, "Param1": 0, "Param2": 77}])")
            .Add("RarityLottery", R"([
                {"Id": 1, "WeaponId": 5, "Rarity": 1, "Weight": 3},
                {"Id": 2, "WeaponId": 5, "Rarity": 2, "Weight": 3},
                {"Id": 3, "WeaponId": 6, "Rarity": 9, "Weight": 1}])")
            .Add("PassiveSkillNumberLottery", R"([
                {"Id": 1, "Rarity": 1, "Chance1": 100, "Chance2": 50, "Chance3": 50, "Weight": 1, "SkillGroupId": 4},
                {"Id": 2, "Rarity": 2, "Chance1": 100, "Chance2": 100, "Chance3": 50, "Weight": 1, "SkillGroupId": 4}])")
            .Add("PassiveSkillLottery", R"([
                {"Id": 1, "GroupId": 4, "Position": 1, "SkillId": 5, "Weight": 2},
                {"Id": 2, "GroupId": 4, "Position": 1, "SkillId": 18, "Weight": 2},
                {"Id": 3, "GroupId": 4, "Position": 2, "SkillId": 11, "Weight": 1},
                {"Id": 4, "GroupId": 4, "Position": 2, "SkillId": 12, "Weight": 1},
                {"Id": 5, "GroupId": 4, "Position": 3, "SkillId": 30, "Weight": 1}])");
        tables.Host();
        status.Status = life;
        status.Stamina = stamina;
        status.Strength = strength;
        status.Trunk = trunk;
    }
    void TearDown() override {
        GlobalGameState::SetBattle({});
        engine::Object::DestroyImmediate(tables.Host().gameObject().get());
    }

    void StartBattle(bool active) {
        auto battle = engine::GameObject::Create("Battle")->AddComponent<BattleContext>();
        battle->Busy.SetValue(active);
        GlobalGameState::SetBattle(battle);
    }
    EffectKindSet With(std::vector<int32_t> kinds) {
        EffectKindSet set;
        set.Init(rig.character, std::move(kinds));
        return set;
    }

    t9::Tables tables;
    chartest::CharacterRig rig{"Body", engine::Vector3(0, 0, 0)};
    CharacterComponent& status = *rig.component;
    std::shared_ptr<LifeStat> life = std::make_shared<LifeStat>(0, 100, 50);
    std::shared_ptr<StaminaStat> stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 30.0f);
    std::shared_ptr<StrengthStat> strength = std::make_shared<StrengthStat>(1, 999999, 100);
    std::shared_ptr<TrunkStat> trunk = std::make_shared<TrunkStat>(1, 999999, 200);
};

TEST_F(EffectKindSetTest, AKindTheCharacterLacksAnswersTheNeutralValue) {
    StartBattle(true);
    EffectKindSet set = With({7, 0, 0});
    ASSERT_EQ(set.Effects().size(), 1u);
    EXPECT_NE(dynamic_cast<PassiveSkillEffect7*>(set.Effects()[0].get()), nullptr);
    EXPECT_EQ(set.IndexOfKind(7), 0);
    for (int32_t kind = 1; kind <= 32; ++kind)
        if (kind != 7) {
            EXPECT_EQ(set.IndexOfKind(kind), -1) << kind;
        }
    EXPECT_EQ(set.ModifyByKind5(200), 200);
    EXPECT_EQ(set.ModifyByKind18(200), 200);
    EXPECT_EQ(set.GetKind24Percent(), 100);
    EXPECT_EQ(set.GetKind25Percent(), 100);
    EXPECT_EQ(set.GetKind27Percent(), 100);
    EXPECT_FALSE(set.HasKind30Effect());
    set.ApplyKind3();
    set.ApplyKind8(40);
    set.ApplyKind11(true);
    set.ApplyKind12(true);
    set.ApplyKind15(true);
    set.ApplyKind17(true);
    set.ApplyKind20();
    set.ApplyKind22(5);
    EXPECT_EQ(life->CurrentValue(), 50);
    EXPECT_TRUE(strength->Bonuses().empty());
    EXPECT_TRUE(trunk->Bonuses().empty());

    // A fresh set holds three empty slots and no effect.
    EffectKindSet empty;
    EXPECT_EQ(empty.Kinds(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(empty.Effects().empty());
}

TEST_F(EffectKindSetTest, ValueHooksAddOrTakeTheirPercentage) {
    EffectKindSet set = With({5, 18, 0});
    EXPECT_EQ(set.ModifyByKind5(200), 230);
    EXPECT_EQ(set.ModifyByKind18(200), 170);
    EXPECT_EQ(set.ModifyByKind5(7), 8);  // 7 + trunc(1.05)
    EXPECT_EQ(set.ModifyByKind18(-20), -17);
    EXPECT_EQ(With({24, 25, 27}).GetKind24Percent(), 80);
    EXPECT_EQ(With({24, 25, 27}).GetKind25Percent(), 150);
    EXPECT_EQ(With({24, 25, 27}).GetKind27Percent(), 60);
}

TEST_F(EffectKindSetTest, TogglesWriteTheirOwnBonusEntry) {
    strength->Bonuses() = {50};  // an entry of someone else stays where it is
    EffectKindSet set = With({11, 12, 0});
    ASSERT_EQ(strength->Bonuses().size(), 2u);
    ASSERT_EQ(trunk->Bonuses().size(), 1u);
    set.ApplyKind11(true);
    set.ApplyKind11(true);
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{50, 25}));
    EXPECT_EQ(strength->GetValue(), 100 + 50 + 25);
    set.ApplyKind12(true);
    EXPECT_EQ(trunk->Bonuses(), (std::vector<int32_t>{30}));
    set.ApplyKind11(false);
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{50, 0}));
    // Rebuilding makes new effects with new entries; the old entries stay in the lists, at 0.
    set.ApplyKind11(true);
    set.SetKinds({11, 0, 0});
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{50, 0, 0}));
    EXPECT_EQ(trunk->Bonuses(), (std::vector<int32_t>{0}));
    EXPECT_EQ(set.Kinds(), (std::vector<int32_t>{11, 0, 0}));
}

TEST_F(EffectKindSetTest, TheGaugeBonusFollowsTheMissingStaminaAndAZeroDivisorGivesNoBonus) {
    EffectKindSet set = With({22, 0, 0});
    set.ApplyKind22(12);  // 70 % missing: 2 x (70 / 10)
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{14}));
    stamina->SetValue(100.0f);
    set.ApplyKind22(12);
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{0}));

    // A row without a divisor gives no bonus, with one warning however often it is used.
    auto zero = std::make_shared<PassiveSkillEffect22>();
    zero->Setup(31, rig.character);  // kind 31 has no row: every field reads 0
    zero->AddBonusEntry(PassiveSkillEffect::StrengthKey, *strength);
    strength->Bonuses().back() = 7;
    stamina->SetValue(30.0f);
    engine::Debug::ClearCaptured();
    zero->ApplyGauge();
    zero->ApplyGauge();
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, PassiveSkillEffect::ZeroDivisorLog), 1u);

    // So does a stamina maximum of 0 (the missing percentage would divide by it).
    status.Stamina = std::make_shared<StaminaStat>(0.0f, 0.0f, 0.0f);
    set.ApplyKind22(12);
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, PassiveSkillEffect::ZeroDivisorLog), 2u);
}

TEST_F(EffectKindSetTest, HitHooksActInBattleOnly) {
    EffectKindSet set = With({3, 20, 8});
    ASSERT_EQ(strength->Bonuses().size(), 1u);
    set.ApplyKind3();  // no battle context
    set.ApplyKind20();
    EXPECT_EQ(life->CurrentValue(), 50);
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{0}));
    set.ApplyKind8(30);  // absorbing works anywhere: + trunc(0.5 x 30)
    EXPECT_EQ(life->CurrentValue(), 65);

    StartBattle(false);
    set.ApplyKind3();
    EXPECT_EQ(life->CurrentValue(), 65);
    StartBattle(true);
    set.ApplyKind3();  // + 10 % of the maximum 100
    EXPECT_EQ(life->CurrentValue(), 75);
    set.ApplyKind20();  // field 4 = 100: always field 5
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{25}));
}

TEST_F(EffectKindSetTest, AChanceOfOneHundredAlwaysHolds) {
    EffectKindSet set = With({30, 0, 0});
    for (int32_t seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_TRUE(set.HasKind30Effect());
        EXPECT_EQ(EffectKindSet::CountSuccesses(100, 0, 100), 2);
        EXPECT_EQ(EffectKindSet::CountSuccesses(0, 0, 0), 0);
    }
}

TEST_F(EffectKindSetTest, ASeededRollRepeatsAndStoresTheKindsWithoutEffects) {
    rig.component->Calculator->SetWeaponId(5);
    auto roll = [&](int32_t seed) {
        engine::Random::InitState(seed);
        EffectKindSet set;
        set.SetUpFromCharacter(status);
        EXPECT_TRUE(set.Effects().empty());
        EXPECT_EQ(set.Owner(), rig.character);
        EXPECT_EQ(rig.component->Calculator->RarityId(), set.RarityRow()->Rarity());
        return std::make_pair(set.RarityRow()->Rarity(), set.Kinds());
    };
    for (int32_t seed : {1, 2, 3, 42}) {
        SCOPED_TRACE(seed);
        const auto first = roll(seed);
        EXPECT_EQ(roll(seed), first);
        ASSERT_EQ(first.second.size(), 3u);
        EXPECT_TRUE(first.second[0] == 5 || first.second[0] == 18);  // chance 1 is 100
        const int32_t rolled = first.second[0] != 0 ? (first.second[1] != 0 ? (first.second[2] != 0 ? 3 : 2) : 1) : 0;
        for (size_t i = static_cast<size_t>(rolled); i < 3; ++i) EXPECT_EQ(first.second[i], 0);  // zeros only at the end
        if (first.first == 2) {
            EXPECT_GE(rolled, 2);  // rarity 2 has two sure chances
        }
    }
    // The set-up then creates the effects from the stored kinds.
    engine::Random::InitState(42);
    EffectKindSet set;
    set.SetUpFromCharacter(status);
    set.Initialize(set.Kinds());
    EXPECT_EQ(set.Effects().size(), static_cast<size_t>(3 - std::count(set.Kinds().begin(), set.Kinds().end(), 0)));
}

// Lotteries that cannot draw (master data is outside input) set the character up without passive
// skills and warn once per lottery: weapon 6 draws rarity 9, which has no count lottery; weapon 404
// has no rarity rows.
TEST_F(EffectKindSetTest, ALotteryThatCannotDrawGivesNoSkillsAndTheSetUpCompletes) {
    struct Case {
        int32_t weapon;
        int32_t rarity;
        size_t warnings;
    };
    for (const Case c : {Case{6, 9, 1}, Case{404, 0, 2}}) {
        SCOPED_TRACE(c.weapon);
        engine::Debug::ClearCaptured();
        rig.component->Calculator->SetWeaponId(c.weapon);
        EffectKindSet set;
        ASSERT_NO_THROW(set.SetUpFromCharacter(status));
        EXPECT_EQ(set.Kinds(), (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(rig.component->Calculator->RarityId(), c.rarity);
        EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), c.warnings);
    }
}

TEST_F(EffectKindSetTest, BrokenKindListsFailClearlyOrStillFindTheirEffect) {
    // Kinds without a creator (a save from elsewhere) are skipped with one warning; the known kinds
    // keep their effects.
    engine::Debug::ClearCaptured();
    EffectKindSet unknown = With({33, 12, -4});
    EXPECT_EQ(unknown.Kinds(), (std::vector<int32_t>{0, 12, 0}));
    ASSERT_EQ(unknown.Effects().size(), 1u);
    unknown.ApplyKind12(true);
    EXPECT_EQ(trunk->Bonuses(), (std::vector<int32_t>{30}));
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, EffectKindSet::UnknownKindLog), 1u);
    trunk->Bonuses().clear();

    // A restored list with a zero before a kind still reaches that kind's effect.
    EffectKindSet gap = With({0, 12, 0});
    ASSERT_EQ(gap.Effects().size(), 1u);
    gap.ApplyKind12(true);
    EXPECT_EQ(trunk->Bonuses(), (std::vector<int32_t>{30}));

    // Two slots of one kind: both effects exist, the accessor reaches the first.
    EffectKindSet twice = With({11, 11, 0});
    EXPECT_EQ(twice.Effects().size(), 2u);
    twice.ApplyKind11(true);
    EXPECT_EQ(strength->Bonuses(), (std::vector<int32_t>{25, 0}));

    // An effect of another class where the kind list has the kind is a null-reference failure.
    EffectKindSet mismatch = With({5, 0, 0});
    mismatch.Initialize({18});
    EXPECT_THROW(mismatch.ModifyByKind5(10), engine::NullReferenceException);

    // Effects that need the owner's stats fail without them.
    status.Strength.reset();
    EXPECT_THROW(With({11, 0, 0}), engine::NullReferenceException);
}

// The bonuses and flags that Activate gives, without a battle context, with an idle one and in a
// running battle. The battle's counter is 10 and it holds three units, two of the owner's body tag;
// the map is 4, the play record counts 3 control switches; life is 50/100.
TEST_F(EffectKindSetTest, ActivateGivesEachKindItsBonusOrFlagInAndOutOfBattle) {
    enum Battle { None, Idle, Running };
    struct Case {
        int32_t kind;
        Battle battle;
        int32_t strength;  // the effect's strength entry; -1: none
        int32_t trunk;     // the effect's trunk entry; -1: none
        const char* flags;  // the passive flags A..E that end up set
    };
    const Case cases[] = {
        {1, None, 0, -1, ""},      {1, Idle, 30, -1, ""},    {1, Running, 30, -1, ""},  // min(5 x 10, 30)
        {2, Running, 0, 0, ""},                                                          // life not full
        {4, None, -1, -1, ""},     {4, Idle, -1, -1, ""},    {4, Running, -1, -1, "A"},  // 50 % >= 50
        {6, None, 10, -1, ""},                                                           // 2 x (50 / 10)
        {7, None, -1, -1, "B"},
        {9, Idle, 0, -1, ""},      {9, Running, 6, -1, ""},                              // 3 x 2 units
        {10, Running, 0, -1, ""},                                                        // no battle timer
        {13, Idle, 0, 0, ""},      {13, Running, 15, 15, ""},                            // map 4
        {14, None, 10, -1, ""},                                                          // min(4 x 3, 10)
        {16, Running, 0, -1, ""},                                                        // three units
        {19, None, -1, -1, ""},    {19, Idle, -1, -1, "C"},
        {21, Idle, -1, -1, ""},    {21, Running, -1, -1, "D"},
        {23, None, -1, -1, ""},    {23, Idle, -1, -1, "E"},
    };
    rig.component->Calculator->SetBodyTagId(3);
    chartest::CharacterRig same{"Same", engine::Vector3(2, 0, 0)}, other{"Other", engine::Vector3(4, 0, 0)};
    same.component->Calculator->SetBodyTagId(3);
    other.component->Calculator->SetBodyTagId(4);
    GlobalGameState::SetCurrentMapId(4);
    CurrentPlayRecords().Record()->BodySwitchCount = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " battle " << c.battle);
        GlobalGameState::SetBattle({});
        if (c.battle != None) {
            StartBattle(c.battle == Running);
            auto registry = GlobalGameState::Battle()->gameObject()->AddComponent<BattleUnitRegistry>();
            registry->RemovedCount = 10;
            registry->Units = {rig.character, same.character, other.character};
            GlobalGameState::Battle()->UnitRegistry = registry;
        }
        strength->Bonuses().clear();
        trunk->Bonuses().clear();
        CharacterBase& owner = *rig.character;
        owner.SetPassiveFlagA(false), owner.SetPassiveFlagB(false), owner.SetPassiveFlagC(false);
        owner.SetPassiveFlagD(false), owner.SetPassiveFlagE(false);
        EffectKindSet set = With({c.kind, 0, 0});
        EXPECT_EQ(strength->Bonuses(), c.strength < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.strength});
        EXPECT_EQ(trunk->Bonuses(), c.trunk < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.trunk});
        std::string flags;
        if (owner.PassiveFlagA()) flags += "A";
        if (owner.PassiveFlagB()) flags += "B";
        if (owner.PassiveFlagC()) flags += "C";
        if (owner.PassiveFlagD()) flags += "D";
        if (owner.PassiveFlagE()) flags += "E";
        EXPECT_EQ(flags, c.flags);
    }

    // A full life gives kind 2 its bonus on both stats; one unit alone gives kind 16 its bonus.
    life->SetValue(100);
    strength->Bonuses().clear();
    trunk->Bonuses().clear();
    With({2, 0, 0});
    EXPECT_EQ(strength->Bonuses(), std::vector<int32_t>{40});
    EXPECT_EQ(trunk->Bonuses(), std::vector<int32_t>{40});
    StartBattle(true);
    auto alone = GlobalGameState::Battle()->gameObject()->AddComponent<BattleUnitRegistry>();
    alone->Units = {rig.character};
    GlobalGameState::Battle()->UnitRegistry = alone;
    strength->Bonuses().clear();
    With({16, 0, 0});
    EXPECT_EQ(strength->Bonuses(), std::vector<int32_t>{12});
}

TEST_F(EffectKindSetTest, ZeroDivisorsGiveNoBonusAndTheHooksOfKinds28And29) {
    // Kind 6 with a row whose divisor is 0, and with a life maximum of 0: no bonus, a warning.
    engine::Debug::ClearCaptured();
    auto six = std::make_shared<PassiveSkillEffect6>();
    six->Setup(31, rig.character);
    six->AddBonusEntry(PassiveSkillEffect::StrengthKey, *strength);
    strength->Bonuses().back() = 9;
    six->Activate();
    EXPECT_EQ(strength->Bonuses(), std::vector<int32_t>{0});
    status.Status = std::make_shared<LifeStat>(0, 0, 0);
    strength->Bonuses().clear();
    With({6, 0, 0});
    EXPECT_EQ(strength->Bonuses(), std::vector<int32_t>{0});
    // Kind 10 with a step of 0 in a running battle.
    StartBattle(true);
    auto ten = std::make_shared<PassiveSkillEffect10>();
    ten->Setup(31, rig.character);
    ten->AddBonusEntry(PassiveSkillEffect::StrengthKey, *strength);
    ten->Activate();
    EXPECT_EQ(strength->Bonuses().back(), 0);
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, PassiveSkillEffect::ZeroDivisorLog), 3u);

    // Recruiting: false without the kind, for a unit of the same body text, and without a battle.
    chartest::CharacterRig other{"Other", engine::Vector3(2, 0, 0)};
    EXPECT_FALSE(With({5, 0, 0}).ApplyKind28(other.character));
    EffectKindSet recruiter = With({28, 0, 0});
    EXPECT_FALSE(recruiter.ApplyKind28(other.character));  // both texts empty

    // The drop hook: field 4 = 0 always tries to drop (this scene registers no pickup prefabs, which
    // the drop spawner refuses); field 4 = 100 never does.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the item service's scene director
    const engine::Ref<engine::Component> near(other.component);
    EffectKindSet dropper = With({29, 0, 0});
    EXPECT_THROW(dropper.ApplyKind29(near), std::logic_error);
    auto never = std::dynamic_pointer_cast<PassiveSkillEffect29>(dropper.Effects()[0]);
    never->Row = tables.Host().Get<PassiveSkill>(30);  // field 4 = 100
    for (int32_t seed = 0; seed < 10; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_NO_THROW(dropper.ApplyKind29(near));
    }
    EXPECT_NO_THROW(With({5, 0, 0}).ApplyKind29(near));  // without the kind
}

}  // namespace
