/*
 * Checks buff skills from the weapon that owns them down to the change they make on a target.
 * BuffSkill::OfWeapon finds the skill, Effects collects the rows of its effect group whose kind
 * has a handler, and Apply and Undo switch such a row on and off on a BuffTarget. The target
 * carries the state between calls, so the tests compare it before, during and after an effect.
 * Kinds 1 to 7 are handled; the recovery, kind 5, is instant and is not taken back by Undo.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/BuffSkillEffect.h"

using namespace orvane;

namespace {

// Weapon 3 has two skills (the first counts); group 1 holds kinds 1, 2, 9 and a second kind 1.
void AddBuffs(t9::Tables& tables) {
    // Group 1's rows are 1, 3, 4 and 5, with a row of group 2 among them, so the selection has to
    // go by GroupId and not by a run of neighbouring rows. Group 8 is named by skill 3 but has no
    // effect rows.
    tables
        .Add("BuffSkill", R"([{"Id": 1, "WeaponId": 3, "EffectGroupId": 1, "EffectNumber": 4, "TextKey": "first"},
                              {"Id": 2, "WeaponId": 3, "EffectGroupId": 2, "TextKey": "second"},
                              {"Id": 3, "WeaponId": 4, "EffectGroupId": 8}])")
        .Add("BuffSkillEffect", R"([
            {"Id": 1, "GroupId": 1, "Kind": 1, "Amount": 30, "Duration": 10, "IconName": "str"},
            {"Id": 2, "GroupId": 2, "Kind": 3, "Amount": 150, "Duration": 5, "IconName": "anim"},
            {"Id": 3, "GroupId": 1, "Kind": 9, "Amount": 1, "Duration": 1},
            {"Id": 4, "GroupId": 1, "Kind": 2, "Amount": 20, "Duration": 10, "IconName": "trunk"},
            {"Id": 5, "GroupId": 1, "Kind": 1, "Amount": 99, "Duration": 3, "IconName": "str2"}])");
}

std::vector<int32_t> Ids(const std::vector<BuffSkillEffect>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->Id());
    return ids;
}

// Serves one effect table and returns the row with Id 1, so the rows passed in need that Id. Call
// it before anything else asks the fixture for its host, since the host is built once.
BuffSkillEffect Effect(t9::Tables& tables, std::string_view rows) {
    tables.Add("BuffSkillEffect", rows);
    return tables.Host().Get<BuffSkillEffect>(1);
}

}  // namespace

TEST(BuffSkill, TheFirstSkillOfAWeaponActivatesItsGroupsHandledEffects) {
    t9::Tables tables;
    AddBuffs(tables);
    const MasterDataHost& host = tables.Host();
    const BuffSkill skill = BuffSkill::OfWeapon(host, 3);
    EXPECT_EQ(BuffSkill::Text(skill->TextKey()), "first");
    EXPECT_EQ(Ids(skill.Effects(host)), (std::vector<int32_t>{1, 4, 5}));  // kind 9 passed over
    EXPECT_TRUE(BuffSkill::OfWeapon(host, 4).Effects(host).empty());  // a group without rows
    // No skill for the weapon: the empty row and no effects.
    const BuffSkill none = BuffSkill::OfWeapon(host, 77);
    EXPECT_FALSE(none.HasBuffer());
    // Effects can be asked of the empty skill row as well, so callers need no check for a weapon
    // without a skill.
    EXPECT_TRUE(none.Effects(host).empty());
    EXPECT_EQ(BuffSkill::Text(none->TextKey()), "");
    // The icon of a running effect is that of the first row of its kind.
    EXPECT_EQ(BuffSkillEffect::Text(BuffSkillEffect::OfKind(host, 1)->IconName()), "str");
    EXPECT_FALSE(BuffSkillEffect::OfKind(host, 6).HasBuffer());
}

TEST(BuffSkillEffect, StrengthAndTrunkRiseForTheEffectAndFallBack) {
    t9::Tables tables;
    AddBuffs(tables);
    const MasterDataHost& host = tables.Host();
    BuffTarget target;
    target.Strength = 100;
    target.Trunk = 50;
    const auto effects = BuffSkill::OfWeapon(host, 3).Effects(host);
    // Index 0 is row 1 (kind 1, 30 on Strength) and index 1 is row 4 (kind 2, 20 on Trunk); row 3
    // between them has kind 9 and was dropped.
    effects[0].Apply(target);
    effects[1].Apply(target);
    EXPECT_EQ(target.Strength, 130);
    EXPECT_EQ(target.Trunk, 70);
    effects[0].Undo(target);
    effects[1].Undo(target);
    EXPECT_EQ(target.Strength, 100);
    EXPECT_EQ(target.Trunk, 50);
    for (const auto& e : effects) EXPECT_TRUE(BuffSkillEffect::IsTimed(e->Kind()));
}

TEST(BuffSkillEffect, TheAnimatorFloatsScaleByAmountPercent) {
    t9::Tables tables;
    AddBuffs(tables);
    const BuffSkillEffect anim = tables.Host().Get<BuffSkillEffect>(2);
    BuffTarget target;
    target.AnimatorBase = {1, 2, 4, 8, 0.5f, 0, -2, 10};
    // Animator holds the current values and AnimatorBase the ones to scale from and return to, so
    // both start equal. Amount 150 means a factor of 1.5: 0.5 becomes 0.75 and -2 becomes -3.
    // These numbers are exact in binary, which lets the arrays be compared with ==.
    target.Animator = target.AnimatorBase;
    anim.Apply(target);
    EXPECT_EQ(target.Animator, (std::array<float, 8>{1.5f, 3, 6, 12, 0.75f, 0, -3, 15}));
    anim.Undo(target);
    EXPECT_EQ(target.Animator, target.AnimatorBase);
}

TEST(BuffSkillEffect, TheFlagKindsSetAndClearTheirOwnFlag) {
    t9::Tables tables;
    tables.Add("BuffSkillEffect", R"([{"Id": 1, "Kind": 4}, {"Id": 2, "Kind": 7}])");
    const MasterDataHost& host = tables.Host();
    BuffTarget target;
    host.Get<BuffSkillEffect>(1).Apply(target);
    EXPECT_TRUE(target.StateFlagA);
    EXPECT_FALSE(target.StateFlagB);
    host.Get<BuffSkillEffect>(2).Apply(target);
    // Both flags are on at this point; undoing kind 4 has to clear flag A and leave the flag of
    // kind 7 standing.
    host.Get<BuffSkillEffect>(1).Undo(target);
    EXPECT_FALSE(target.StateFlagA);
    EXPECT_TRUE(target.StateFlagB);
}

TEST(BuffSkillEffect, TheRecoveryIsInstantAndTruncated) {
    t9::Tables tables;
    const BuffSkillEffect heal = Effect(tables, R"([{"Id": 1, "Kind": 5, "Amount": 25}])");
    EXPECT_FALSE(BuffSkillEffect::IsTimed(5));
    EXPECT_EQ(BuffSkillEffect::RecoveryOf(25, 99), 24);  // 24.75 truncated
    EXPECT_EQ(BuffSkillEffect::RecoveryOf(33, 10), 3);
    BuffTarget target;
    target.PrimaryStatus = 10;
    target.PrimaryStatusMax = 99;
    heal.Apply(target);
    // 25 percent of the maximum 99, truncated to 24, is added to the current 10; a share of the
    // current status would have given 2.
    EXPECT_EQ(target.PrimaryStatus, 34);
    heal.Undo(target);
    EXPECT_EQ(target.PrimaryStatus, 34);
    // Five more steps of 24 from 34 would reach 154; the fourth already passes 99 and the status
    // is held there.
    for (int i = 0; i < 5; ++i) heal.Apply(target);
    EXPECT_EQ(target.PrimaryStatus, 99);  // the status stays within its maximum
}

TEST(BuffSkillEffect, TheReductionRemovesAmountPercentWhileOn) {
    t9::Tables tables;
    const BuffSkillEffect guard = Effect(tables, R"([{"Id": 1, "Kind": 6, "Amount": 30}])");
    BuffTarget target;
    EXPECT_EQ(target.Reduce(101), 101);
    guard.Apply(target);
    EXPECT_EQ(target.Reduce(101), 71);  // 30.3 removed, truncated to 30
    // The removed part truncates toward zero for negative input too: -30.3 becomes -30 and leaves
    // -71, where rounding down would leave -70.
    EXPECT_EQ(target.Reduce(-101), -71);
    EXPECT_EQ(target.Reduce(3), 3);  // 0.9 removed truncates to 0
    guard.Undo(target);
    EXPECT_EQ(target.Reduce(101), 101);
}

TEST(BuffSkillEffect, KindsOutsideOneToSevenHaveNoHandler) {
    // 0 and 8 are the nearest neighbours of the handled range, so a bound that is off by one shows
    // here.
    for (int32_t kind : {0, 8, 9, -1}) {
        EXPECT_FALSE(BuffSkillEffect::HasHandler(kind));
        EXPECT_FALSE(BuffSkillEffect::IsTimed(kind));
    }
    t9::Tables tables;
    const BuffSkillEffect odd = Effect(tables, R"([{"Id": 1, "Kind": 9, "Amount": 5}])");
    BuffTarget target;
    odd.Apply(target);
    odd.Undo(target);
    EXPECT_EQ(target.Strength + target.Trunk + target.PrimaryStatus, 0);
}
