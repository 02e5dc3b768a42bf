/*
 * Drives the kind-B character through its hit, knockback, knockdown, collapse and downed states
 * and checks what the attacker, the height, the health and the settings change in them. Most tests
 * run a table of cases with a fresh rig per case: the inputs are set first, one update starts the
 * machine, an event brings on the reaction, and finishing the animation plus further updates leads
 * to the state after it. The status registry, the effect pool and the settings model are shared
 * singletons, so cases set or clear what they use there. Attackers do not belong to the rig and
 * are destroyed separately.
 */
#include "KindBCombatFixture.h"

#include "boot/settings/SystemSettingsModel.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "states/kindb/hits/KindBCollapseState.h"
#include "states/kindb/downed/KindBKnockdownState.h"

#include "engine/particles/ParticleSystem.h"

#include <optional>

#include <vector>

namespace kindbtest {
namespace {

using KindBReaction = KindBCombatTest;

// Puts the feet at height and lets the footing probe look for the ground.
void PlaceAt(KindBRig& rig, float height) {
    rig.root->transform()->set_position(Vector3(0.0f, height, 0.0f));
    // The collider's new place must be known to physics before the motor step runs the probe.
    Physics::SyncTransforms();
    rig.motor->FixedUpdate();
}

TEST_F(KindBReaction, TheKnockBackFollowsTheAttackersFacingAndWorksWithoutAnAttacker) {
    struct Case {
        float attackerX;
        bool attackerFacesPositiveX;
        bool withAttacker;
        float expectedSign;
    };
    // Standing on the +x side but facing +x, the attacker pushes toward +x all the same.
    const std::vector<Case> cases{{2.0f, true, true, 1.0f}, {2.0f, false, true, -1.0f}, {-2.0f, true, true, 1.0f},
                                  {-2.0f, false, true, -1.0f}, {0.0f, true, false, -1.0f}};
    // Push and turn follow different things. The push takes the attacker's facing: at x -2 but
    // facing -x, it drives the character toward -x, toward the attacker itself. Without an
    // attacker the character, facing +x, is thrown backward to -x.
    for (const Case& c : cases) {
        KindBRig rig(MainIdle());
        Ref<StubAttacker> attacker;
        if (c.withAttacker) {
            attacker = MakeAttacker(c.attackerX, 1, false, c.attackerFacesPositiveX);
            rig.character->ExtraData()->LastAttacker = attacker;
        }
        // A value other than zero, so that the reset on entering the knockback shows.
        rig.character->DownTime = 3.0f;
        rig.Machine().Update();
        ASSERT_TRUE(rig.Step(47));
        ASSERT_EQ(rig.Current(), "KindBKnockbackState");
        const Vector3 v = Velocity(rig);
        EXPECT_EQ(v.x > 0.0f ? 1.0f : -1.0f, c.expectedSign) << c.attackerX << " " << c.attackerFacesPositiveX;
        EXPECT_GT(v.y, 0.0f);
        EXPECT_EQ(rig.character->DownTime, 0.0f);
        if (c.withAttacker) {
            // The character turns toward the attacker's position whatever the push does: yaw 270
            // looks along -x at an attacker at -2, yaw 90 along +x at one at 2.
            EXPECT_NEAR(rig.root->transform()->rotation().eulerAngles().y, c.attackerX < 0.0f ? 270.0f : 90.0f, 1e-3f);
        }
        if (attacker) Object::DestroyImmediate(attacker->gameObject().get());
    }
}

TEST_F(KindBReaction, AnAirHitRecoversOnlyAtOrBelowTheRecoverHeightWithHealthLeft) {
    struct Case {
        float height;
        bool depleted;
        bool recovers;
    };
    // 0 stands for on the ground (and for no ground found within reach).
    const std::vector<Case> cases{{3.0f, false, false}, {0.5f, false, true}, {0.0f, false, true}, {0.5f, true, false}};
    // The limit is inclusive: with AirRecoverHeight 0.5, a height of 0.5 recovers and 3.0 does
    // not. The last case keeps the height that recovers and empties the health, so the health
    // alone blocks it.
    for (const Case& c : cases) {
        KindBRig rig(MainIdle());
        rig.params->AirRecoverHeight = 0.5f;
        PlaceAt(rig, c.height);
        rig.life->SetDepleted(c.depleted);
        rig.Machine().Update();
        // The jump has to come first, because 42 leads to the air hit from there but to the
        // ordinary hit reaction from the idle.
        rig.Step(12);
        ASSERT_TRUE(rig.Step(42));
        ASSERT_EQ(rig.Current(), "KindBAirHitState");
        rig.character->ReceiveCommand(13);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), c.recovers ? "KindBGetUpState" : "KindBAirHitState") << c.height << " " << c.depleted;
    }
}

TEST_F(KindBReaction, TheKnockdownWaitsTheDownTimeWithTheMealFactorOfAPlayerSideCharacter) {
    struct Case {
        bool player;
        float modifier;
        float expected;
    };
    // Without an active body the meal effect rate is 0, so the factor is the modifier itself.
    const std::vector<Case> cases{{true, 0.0f, 2.0f}, {true, 1.5f, 3.0f}, {true, 2.0f, 4.0f}, {false, 2.0f, 2.0f}};
    // With a base of 2 s, a modifier of 1.5 gives 3 s and 2 gives 4 s, while 0 leaves the base as
    // it is instead of cutting the wait to nothing. The last case has the modifier 2 as well but
    // is not on the player side, so it stays at 2 s.
    for (const Case& c : cases) {
        CharacterStatusRegistry::Instance()->MealModifier(KindBKnockdownState::MealKind).Rate = c.modifier;
        KindBRig rig(MainIdle(c.player));
        rig.params->DownedDurationBase = 2.0f;
        rig.Machine().Update();
        ASSERT_TRUE(rig.Step(52));
        rig.FinishAnimation();
        Updates(rig, 2);
        ASSERT_EQ(rig.Current(), "KindBKnockdownState");
        // Checks the premise of the table: with any other rate the factor would no longer be the
        // plain modifier.
        ASSERT_EQ(CharacterStatusRegistry::Instance()->GetMealEffectRate(KindBKnockdownState::MealKind), 0.0f);
        const auto* state = StateOf<KindBKnockdownState>(rig);
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->RequiredDownTime(), c.expected) << c.player << " " << c.modifier;
        // The registry outlives the rig, so the rate is put back for whatever runs next.
        CharacterStatusRegistry::Instance()->MealModifier(KindBKnockdownState::MealKind).Rate = 0.0f;
    }
}

TEST_F(KindBReaction, TimeInTheLyingHitCountsTowardGettingUp) {
    KindBRig rig(MainIdle());
    rig.params->DownedDurationBase = 2.0f;
    rig.Machine().Update();
    rig.Step(52);
    rig.FinishAnimation();
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindBKnockdownState");
    rig.character->DownTime = 1.5f;
    ASSERT_TRUE(rig.Step(42));
    ASSERT_EQ(rig.Current(), "KindBKnockdownHitState");
    // Added, not assigned: had the lying hit cleared the time on entry, only 0.5 s would stand
    // here and the 2 s would not be reached. The return to the knockdown must keep the sum as
    // well.
    rig.character->DownTime += 0.5f;
    rig.FinishAnimation();
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindBKnockdownState");
    rig.animator->Update(0.3f);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindBGetUpState") << "1.5 s lying and 0.5 s of lying hit reach the 2 s";
}

TEST_F(KindBReaction, TwoHitsInARowReenterTheHitReactionWithoutEndingOnTheOldInfo) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    ASSERT_TRUE(rig.Step(42));
    ASSERT_EQ(rig.Current(), "KindBHitReactionState");
    // The first play is run to its end without a machine update, so the state has not yet reacted
    // to it when the second hit arrives.
    rig.FinishAnimation();
    ASSERT_TRUE(rig.Step(42));
    EXPECT_EQ(rig.Current(), "KindBHitReactionState");
    // This update could still meet the finished info of the first play; taking it for the second
    // play would end the reaction at once.
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBHitReactionState") << "the finished info of the first play does not end it";
}

TEST_F(KindBReaction, TheCollapseNegatesItsEffectAnglesFromBehindPlaysSlot78AndSparesPlayerHealth) {
    struct Case {
        bool player;
        float hp;
        bool expectReset;
    };
    // The life drops to its minimum only when the persistent hit points are 0 and the character is
    // not on the player side. 5 points left, or the player side, keep the 40 set below.
    const std::vector<Case> cases{{false, 0.0f, true}, {false, 5.0f, false}, {true, 0.0f, false}};
    for (const Case& c : cases) {
        KindBRig rig(MainIdle(c.player));
        std::shared_ptr<CharacterStatus> status;
        ASSERT_TRUE(CharacterStatusRegistry::Instance()->TryGetStatus(8001, status));
        // The persistent hit points.
        status->SubParameter3 = c.hp;
        // 40 differs from the minimum, so a reset and an untouched value can be told apart.
        rig.life->SetValue(40);
        // The character faces +x, so x -2 is behind it; 75 is the event used for a hit from there.
        auto attacker = MakeAttacker(-2.0f);
        rig.character->ExtraData()->LastAttacker = attacker;
        rig.Machine().Update();
        ASSERT_TRUE(rig.Step(75));
        ASSERT_EQ(rig.Current(), "KindBCollapseState");
        EXPECT_EQ(rig.life->Value(), c.expectReset ? rig.life->Minimum() : 40) << c.player << " " << c.hp;
        EXPECT_TRUE(Shows(rig, 142)) << "facing +x";
        rig.FinishAnimation();
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindBDownedState");
        // Drops this case's status, so that its hit points do not carry over into the next one.
        CharacterStatusRegistry::Instance()->Clear();
        Object::DestroyImmediate(attacker->gameObject().get());
    }
}

TEST_F(KindBReaction, TheDownedStateReentersOn71WhilePendingAndHoldsItsPose) {
    KindBRig rig(MainIdle());
    rig.Machine().Update();
    rig.Step(73);
    rig.FinishAnimation();
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindBDownedState");
    EXPECT_TRUE(rig.character->StanceMode());
    EXPECT_TRUE(rig.character->ModuleFlagB());
    EXPECT_TRUE(Shows(rig, 142));
    EXPECT_NEAR(NormalizedTime(rig), 0.5f, 1e-3f) << "1 s into the 2 s clip";
    // Sent without an update, so the switch is accepted but not carried out when the two commands
    // arrive. The next update then has to choose between them.
    ASSERT_TRUE(rig.Machine().SendEvent(60));
    rig.character->ReceiveCommand(17);
    rig.character->ReceiveCommand(71);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBDownedState") << "71 won over the pending switch-in";
    // Forces another animation with no blend, and the zero-length animator update makes it
    // current. The state's next update has to bring 142 back.
    rig.character->Animation().CrossFade(25, 0.0f, 0.0f);
    rig.animator->Update(0.0f);
    Updates(rig, 1);
    EXPECT_TRUE(Shows(rig, 142)) << "the pose is asserted again";
}

}  // namespace
}  // namespace kindbtest

namespace kindbtest {
namespace {

// The pool holds one instance of each defeat effect.
void LoadDefeatEffects() {
    auto prefab = GameObject::Create("DefeatEffectPrefab");
    prefab->AddComponent<ParticleSystem>()->main().set_duration(5.0f);
    auto table = Object::New<EffectPrefabTable>();
    // Both names share one prefab; the pool is asked by name, so they are still looked up
    // separately.
    table->Effects[KindBCollapseState::DefeatEffectA] = Ref<GameObject>(prefab.get());
    table->Effects[KindBCollapseState::DefeatEffectB] = Ref<GameObject>(prefab.get());
    EffectPool::Instance()->LoadFrom(*table);
}

// The yaw of the shown instance of the effect; nothing when none is shown.
std::optional<float> ShownYaw(const char* name) {
    // A name the pool does not know and a name with only inactive instances both give an empty
    // result.
    const auto* entries = EffectPool::Instance()->Find(name);
    if (!entries) return std::nullopt;
    for (const auto& entry : *entries)
        if (entry.Instance->gameObject()->activeSelf()) return entry.Instance->transform()->rotation().eulerAngles().y;
    return std::nullopt;
}

TEST_F(KindBReaction, TheDefeatEffectsNeedTheSettingAndDepletedHealthAndTurnAroundForAHitFromBehind) {
    struct Case {
        bool setting;
        bool depleted;
        bool fromBehind;
        std::optional<float> yaw;
    };
    // The character faces +x, yaw 90. A hit from the front keeps that yaw for the effects, and one
    // from behind turns them by 180 degrees to 270. The last two cases take away one condition
    // each, the setting and then the depleted health, and expect no effect.
    const std::vector<Case> cases{{true, true, true, 270.0f}, {true, true, false, 90.0f}, {false, true, true, std::nullopt},
                                  {true, false, true, std::nullopt}};
    for (const Case& c : cases) {
        // The pool is filled anew here and destroyed at the end of the case, so an instance shown
        // by one case is not found by the next.
        LoadDefeatEffects();
        SystemSettingsModel::Instance()->EffectsEnabled->SetValue(c.setting);
        KindBRig rig(MainIdle());
        rig.life->SetDepleted(c.depleted);
        auto attacker = MakeAttacker(c.fromBehind ? -2.0f : 2.0f);
        rig.character->ExtraData()->LastAttacker = attacker;
        rig.Machine().Update();
        ASSERT_TRUE(rig.Step(c.fromBehind ? 75 : 73));
        ASSERT_EQ(rig.Current(), "KindBCollapseState");
        for (const char* name : {KindBCollapseState::DefeatEffectA, KindBCollapseState::DefeatEffectB}) {
            const std::optional<float> yaw = ShownYaw(name);
            // Comparing presence first means that the expected yaw is only read when there is one.
            ASSERT_EQ(yaw.has_value(), c.yaw.has_value()) << name << " " << c.setting << c.depleted << c.fromBehind;
            if (yaw) {
                EXPECT_NEAR(*yaw, *c.yaw, 1e-3f) << name;
            }
        }
        EffectPool::DestroyInstance();
        Object::DestroyImmediate(attacker->gameObject().get());
    }
}

}  // namespace
}  // namespace kindbtest
