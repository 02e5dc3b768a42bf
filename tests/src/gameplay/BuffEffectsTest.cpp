#include "src/gameplay/EffectScene.h"

#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "gameplay/effects/BuffEffectRegistry.h"
#include "masterdata/tables/WeaponData.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace buff_effects_test {

using namespace orvane;

// Buff skill 1 (weapon 9): strength +20 for 2 s (a second strength row of +50 in the same group),
// recovery of 25 % at once, cost reduction 25 % for 1 s, weapon speeds x 1.5 for 1 s, the two flags
// for 1 s. Skill 2 (weapon 8): trunk +10 with a duration of 0. Weapon 77 has no skill. The body's
// animator plays the bundled character controller with its weapon row (first value 2.0).
struct BuffScene : effect_scene::Scene {
    engine::Ref<BuffEffectRegistry> buffs;
    engine::Ref<engine::Animator> animator;

    BuffScene() {
        Add("BuffSkill", R"([{"Id": 1, "WeaponId": 9, "EffectGroupId": 90, "EffectNumber": 0},
                             {"Id": 2, "WeaponId": 8, "EffectGroupId": 91, "EffectNumber": 99}])");
        Add("BuffSkillEffect", R"([{"Id": 1, "GroupId": 90, "Kind": 1, "Amount": 20, "Duration": 2},
                                   {"Id": 2, "GroupId": 90, "Kind": 1, "Amount": 50, "Duration": 2},
                                   {"Id": 3, "GroupId": 90, "Kind": 5, "Amount": 25},
                                   {"Id": 4, "GroupId": 90, "Kind": 6, "Amount": 25, "Duration": 1},
                                   {"Id": 5, "GroupId": 90, "Kind": 3, "Amount": 150, "Duration": 1},
                                   {"Id": 6, "GroupId": 90, "Kind": 4, "Duration": 1},
                                   {"Id": 7, "GroupId": 90, "Kind": 7, "Duration": 1},
                                   {"Id": 8, "GroupId": 90, "Kind": 12, "Amount": 5, "Duration": 1},
                                   {"Id": 9, "GroupId": 91, "Kind": 2, "Amount": 10, "Duration": 0}])");
        Add("WeaponData", R"([{"Id": 9, "AnimatorValue1": 2.0}])");
        Host();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        auto controller = addressables::Addressables::LoadAssetAsync<engine::RuntimeAnimatorController>("Animators/Character")
                              .WaitForCompletion();
        auto model = engine::GameObject::Create("Model");
        model->transform()->SetParent(body->transform().get(), false);
        animator = model->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        status->Animation = body->gameObject()->AddComponent<CharacterAnimation>();
        status->Animation->SetWeaponData(Host().Get<WeaponData>(9));
        buffs = engine::GameObject::Create("Buffs")->AddComponent<BuffEffectRegistry>();
        engine::Player::Step();  // the timed-effect registry starts
    }
    void Weapon(int32_t id) { status->Calculator->SetWeaponId(id); }
    float Speed() const { return animator->GetFloat(CharacterAnimation::WeaponParameters[0]); }
};

TEST(BuffEffects, ABuffSkillStartsItsBoostsOnTheNextFrameAndEndsEachAfterItsTime) {
    BuffScene s;
    ASSERT_EQ(GlobalGameState::Buffs().get(), static_cast<IBuffService*>(s.buffs.get()));
    s.Weapon(9);
    EXPECT_EQ(s.buffs->ApplyReduction(40), 40);
    GlobalGameState::Buffs()->ActivateBuffSkill(0, *s.body);
    EXPECT_EQ(s.life->CurrentValue(), 75) << "the recovery is at once";
    EXPECT_EQ(s.strength->PercentBonus(), 0) << "the timed ones start with their timer";
    EXPECT_TRUE(s.status->TimedEffects->HasSingleKeyMinusOne());

    engine::Player::Step();
    EXPECT_EQ(s.strength->PercentBonus(), 20) << "the second row of the kind is not added";
    EXPECT_EQ(s.buffs->ApplyReduction(40), 30);
    EXPECT_FLOAT_EQ(s.Speed(), 3.0f);
    EXPECT_TRUE(s.body->PassiveFlagB());
    EXPECT_TRUE(s.body->BuffFlagA());
    EXPECT_EQ(s.body->Refreshes, 1);

    engine::Player::Step(60);
    EXPECT_EQ(s.buffs->ApplyReduction(40), 40);
    EXPECT_FLOAT_EQ(s.Speed(), 2.0f);
    EXPECT_FALSE(s.body->PassiveFlagB());
    EXPECT_FALSE(s.body->BuffFlagA());
    EXPECT_EQ(s.body->Refreshes, 2);
    EXPECT_EQ(s.strength->PercentBonus(), 20);
    engine::Player::Step(60);
    EXPECT_EQ(s.strength->PercentBonus(), 0);
    EXPECT_FALSE(s.status->TimedEffects->HasSingleKeyMinusOne());

    // Ended kinds can run again; while the reduction runs a new activation replaces its percentage.
    GlobalGameState::Buffs()->ActivateBuffSkill(0, *s.body);
    engine::Player::Step();
    s.buffs->SetReductionPercent(50);
    GlobalGameState::Buffs()->ActivateBuffSkill(0, *s.body);
    EXPECT_EQ(s.buffs->ApplyReduction(40), 30);
    EXPECT_EQ(s.strength->PercentBonus(), 20);
}

// Unset, the weapon-speed hooks leave the animator's speeds as they are; the status is still refreshed
// at the start and the end.
TEST(BuffEffects, WithoutTheFrameworksHooksTheWeaponSpeedsStayButTheStatusIsRefreshed) {
    BuffScene s;
    const effect_scene::UnsetEffectTargetHooks unset;
    s.Weapon(9);
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step();
    EXPECT_FLOAT_EQ(s.Speed(), 2.0f);
    EXPECT_EQ(s.strength->PercentBonus(), 20);
    EXPECT_EQ(s.body->Refreshes, 1);
    engine::Player::Step(60);
    EXPECT_FLOAT_EQ(s.Speed(), 2.0f);
    EXPECT_EQ(s.body->Refreshes, 2);
}

TEST(BuffEffects, APausedWorldHoldsTheStartAndAZeroDurationNeverRuns) {
    BuffScene s;
    s.Weapon(9);
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->Pause();
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step(30);
    EXPECT_EQ(s.strength->PercentBonus(), 0);
    GlobalGameState::WorldPause()->Resume();
    engine::Player::Step();
    EXPECT_EQ(s.strength->PercentBonus(), 20);

    // Duration 0: the entry stays and never starts, so the kind is not added again.
    s.Weapon(8);
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step(120);
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step(120);
    EXPECT_EQ(s.trunk->PercentBonus(), 0);
    EXPECT_TRUE(s.status->TimedEffects->SingleEffects.at(-1).contains(2));

    // Clearing the registry runs every end: the bonuses are undone; the buff that never started
    // undoes nothing.
    s.Weapon(9);
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step();
    s.status->TimedEffects->ClearAll();
    EXPECT_EQ(s.strength->PercentBonus(), 0);
    EXPECT_EQ(s.trunk->PercentBonus(), 0);
    EXPECT_TRUE(s.status->TimedEffects->SingleEffects.empty());
}

TEST(BuffEffects, ACharacterWithoutASkillRowOrTimedEffectsGetsNoBuff) {
    BuffScene s;
    s.Weapon(77);
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step();
    EXPECT_EQ(s.life->CurrentValue(), 50);
    EXPECT_TRUE(s.status->TimedEffects->SingleEffects.empty());

    // Without a timed-effect registry only the recovery applies.
    s.Weapon(9);
    s.status->TimedEffects = {};
    s.buffs->ActivateBuffSkill(0, *s.body);
    engine::Player::Step();
    EXPECT_EQ(s.life->CurrentValue(), 75);
    EXPECT_EQ(s.strength->PercentBonus(), 0);
    EXPECT_FALSE(s.body->PassiveFlagB());
}

}  // namespace buff_effects_test
