/*
 * Checks how a kind-C rig takes hits, falls, lies, gets up and collapses, depending on its health,
 * its height above the ground and its down time. Hits on the spot return to the idle, while falls
 * and air hits that do not recover end lying in the knockdown, which is left by getting up.
 * Depleted health turns the end of a fall into a collapse, and both collapses end in the downed
 * state. Tests send an event, finish the animation, run two updates and read the state name.
 * Status, meal and modifier live in the shared registry, so each loop pass clears what it set.
 */
#include "KindCCombatFixture.h"

#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/Combination.h"
#include "src/masterdata/tables8/Fixtures.h"
#include "states/kindc/downed/KindCKnockdownState.h"

#include "foundation/core/numeric/IRangeFlags.h"

#include "engine/physics/Physics.h"

#include <vector>

namespace kindctest {
namespace {

using KindCReaction = KindCCombatTest;

// Reaches the health stat through its flag interface, so that a test can mark it depleted
// directly. A cast to a reference throws when the type does not fit, so a stat without the
// interface stops the test instead of giving a null pointer.
IRangeFlags& HealthFlags(const KindCRig& rig) { return dynamic_cast<IRangeFlags&>(*rig.status->Status); }

// Puts the feet at the height above the ground and lets the motor look for the ground.
void PlaceAt(const KindCRig& rig, float height) {
    rig.root->transform()->set_position(Vector3(0.0f, height, 0.0f));
    // The moved transform has to reach the physics scene before the motor looks for the ground, or
    // the search could still use the old position.
    Physics::SyncTransforms();
    rig.Ground();
}

TEST_F(KindCReaction, EveryOnTheSpotHitEventLeadsToTheOneHitReaction) {
    for (const int32_t event : {42, 43, 47, 48, 49, 50}) {
        KindCRig rig(false, MainMode);
        KindCRig::Frames();
        // Six events share one target state and one animation, 70, so the event number has no
        // effect on what is shown.
        ASSERT_TRUE(rig.Step(event)) << event;
        EXPECT_EQ(rig.Current(), "KindCHitReactionState") << event;
        EXPECT_TRUE(Shows(rig, 70));
        FinishAnimation(rig);
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindCMainIdleState") << event;
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCReaction, AHitReactionEnteredOverAFinishedReactionDoesNotEndOnItsInfo) {
    // The earlier reaction had reached its own animation 70 or its tail 71.
    for (const int earlier : {70, 71}) {
        KindCRig rig(false, MainMode);
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(42));
        // Puts a clip that has already ended into the animator while the first reaction is still
        // the current state: an instant cross-fade, then 5 s of play. The second hit thus enters
        // over an info that reads as finished, and would end at once if the state did not tell its
        // own animation from the old one.
        rig.character->Animation().CrossFade(earlier, 0.0f, 0.0f);
        FinishAnimation(rig);
        ASSERT_TRUE(rig.Step(43));
        EXPECT_EQ(rig.Current(), "KindCHitReactionState") << earlier;
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), "KindCHitReactionState") << earlier << ": the old finished info does not end it";
        FinishAnimation(rig);
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindCMainIdleState") << earlier;
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCReaction, AnAirHitRecoversOnlyNearTheGroundWithHealthLeftAndLandsInTheKnockdown) {
    struct Case {
        float height;
        bool depleted;
        bool recovers;
    };
    // 0 stands for on the ground (and for no ground found within reach).
    for (const Case& c : std::vector<Case>{{3.0f, false, false}, {0.5f, false, true}, {0.0f, false, true}, {0.5f, true, false}}) {
        KindCRig rig(false, MainMode);
        // The limit itself still counts as near: at 0.5 the rig recovers, at 3.0 it does not. The
        // last case is just as low but has its health depleted, and that alone refuses the
        // recovery.
        rig.params->AirRecoverHeight = 0.5f;
        KindCRig::Frames();
        // The take-off comes first because event 42 gives the on-the-spot reaction to a rig that
        // stands.
        ASSERT_TRUE(rig.Step(12));
        PlaceAt(rig, c.height);
        HealthFlags(rig).SetDepleted(c.depleted);
        ASSERT_TRUE(rig.Step(42));
        ASSERT_EQ(rig.Current(), "KindCAirHitState");
        EXPECT_NEAR(rig.Yaw(), 90.0f, 1e-3f) << "no turn";
        EXPECT_TRUE(Shows(rig, 67));
        // 13 asks for the recovery. When it is refused, the rig stays in the air hit, which then
        // has to reach the ground and finish its animation.
        rig.character->ReceiveCommand(13);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), c.recovers ? "KindCGetUpState" : "KindCAirHitState") << c.height << " " << c.depleted;
        if (!c.recovers) {
            PlaceAt(rig, 0.0f);
            FinishAnimation(rig);
            Updates(rig, 2);
            EXPECT_EQ(rig.Current(), "KindCKnockdownState") << "grounded, the hit ends lying";
        }
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCReaction, AKnockdownFallWithHealthDepletedEndsInTheAirCollapseThenDowned) {
    for (const bool depleted : {false, true}) {
        KindCRig rig(false, MainMode);
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(52));
        ASSERT_EQ(rig.Current(), "KindCKnockdownFallState");
        EXPECT_TRUE(Shows(rig, 86));
        // Set after the fall has begun, so the outcome shows that health is looked at when the
        // fall ends and not when it starts.
        HealthFlags(rig).SetDepleted(depleted);
        FinishAnimation(rig);
        Updates(rig, 2);
        ASSERT_EQ(rig.Current(), depleted ? "KindCAirCollapseState" : "KindCKnockdownState") << depleted;
        if (depleted) {
            EXPECT_TRUE(Shows(rig, 148));
            FinishAnimation(rig);
            Updates(rig, 2);
            // From the collapse the rig goes to the downed state, without passing through the
            // knockdown and its get-up.
            EXPECT_EQ(rig.Current(), "KindCDownedState");
        }
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

// A current meal whose effect rate is 0.5 (the registry's active body eats dish 2).
struct MealScene {
    MealScene() {
        std::vector<t8::Native<Combination>> rows(2);
        // Dish 1 is a decoy: its rate of 40 would give 0.4, so picking the wrong row would change
        // the expected down times. Dish 2 with 50 gives the 0.5.
        rows[0].Id = 1, rows[0].Rate = 40;
        rows[1].Id = 2, rows[1].Rate = 50;
        host = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {t8::Table<Combination>(mdtest::DataFolder(), rows)})}));
        body = GameObject::Create("ActiveBody");
        auto model = GameObject::Create("ActiveModel");
        model->transform()->SetParent(body->transform().get(), false);
        // The component sits on a child of the active body. Its id, 7, has to be the one the
        // status is registered under, as this links the body to what it has eaten.
        model->AddComponent<CharacterComponent>()->Calculator->SetCharacterId(7);
        auto registry = CharacterStatusRegistry::Instance();
        registry->RegisterStatus(7, std::make_shared<CharacterStatus>());
        // Writes to the last food entry, taken here as that of the status registered just before.
        registry->FoodEntries.back().DishId = 2;
        registry->ActiveBody = body;
    }
    Ref<MasterDataHost> host;
    Ref<GameObject> body;
};

TEST_F(KindCReaction, EveryCharactersDownTimeIsScaledByTheMealFactor) {
    struct Case {
        bool player;
        float modifier;
        float expected;  // times the down time of 2 s
    };
    // The factors match the modifier less the meal's 0.5: 1.5 gives 1.0, and 2.5 gives 2.0, so 4 s
    // of lying. A modifier of 0 leaves the factor at 1.0 instead of making it negative. The second
    // case repeats the first with a player and expects the same.
    const std::vector<Case> cases{{false, 1.5f, 1.0f}, {true, 1.5f, 1.0f}, {false, 0.0f, 1.0f}, {false, 2.5f, 2.0f}};
    for (const Case& c : cases) {
        MealScene meal;
        CharacterStatusRegistry::Instance()->MealModifier(KindCKnockdownState::MealKind).Rate = c.modifier;
        KindCRig rig(false, [&c](KindCRig& r) {
            MainMode(r);
            if (c.player) r.MakePlayer();
        });
        rig.params->DownedDurationBase = 2.0f;
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(52));
        FinishAnimation(rig);
        Updates(rig, 2);
        ASSERT_EQ(rig.Current(), "KindCKnockdownState");
        EXPECT_TRUE(Shows(rig, 89));
        // The time is read from the state object instead of being waited for, so the 4 s case
        // needs no frames.
        const auto* state = StateOf<KindCKnockdownState>(rig);
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->RequiredDownTime(), c.expected * 2.0f) << c.player << " " << c.modifier;
        Object::DestroyImmediate(rig.root.get());
        Object::DestroyImmediate(meal.body.get());
        CharacterStatusRegistry::Instance()->Clear();
        // The modifier is put back to 0 by hand, so that the last case's 2.5 cannot reach a later
        // test.
        CharacterStatusRegistry::Instance()->MealModifier(KindCKnockdownState::MealKind).Rate = 0.0f;
    }
}

TEST_F(KindCReaction, LyingUntilTheDownTimeEmptiesTheDownGaugeAndGetsUp) {
    KindCRig rig(false, MainMode);
    rig.params->DownedDurationBase = 1.0f;
    rig.status->BodyGauge = std::make_shared<LifeStat>(0, 100, 60);
    KindCRig::Frames();
    rig.Step(52);
    FinishAnimation(rig);
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindCKnockdownState");
    // With the 0.4 s added during the lying hit this makes the required 1 s. Neither part is
    // enough alone, so a hit that reset the count would keep the rig lying.
    rig.character->DownTime = 0.6f;
    ASSERT_TRUE(rig.Step(42));
    ASSERT_EQ(rig.Current(), "KindCKnockdownHitState");
    EXPECT_TRUE(Shows(rig, 95));
    rig.character->DownTime += 0.4f;
    FinishAnimation(rig);
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindCKnockdownState");
    rig.animator->Update(0.3f);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindCGetUpState") << "the lying hit's time counts";
    EXPECT_EQ(rig.status->BodyGauge->Value(), 0);
    // The count goes back to 0 as the rig gets up, so the next knockdown starts afresh.
    EXPECT_EQ(rig.character->DownTime, 0.0f);
    FinishAnimation(rig);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");
}

TEST_F(KindCReaction, TheCollapseResetsTheHealthOfADefeatedNonPlayerOnly) {
    struct Case {
        bool player;
        float hp;
        bool reset;
    };
    for (const Case& c : std::vector<Case>{{false, 0.0f, true}, {false, 5.0f, false}, {true, 0.0f, false}, {true, -3.0f, false}}) {
        KindCRig rig(false, [&c](KindCRig& r) {
            MainMode(r);
            if (c.player) r.MakePlayer();
        });
        std::shared_ptr<CharacterStatus> status;
        // The setup registered this status while the rig was being built, so the lookup finds it.
        ASSERT_TRUE(CharacterStatusRegistry::Instance()->TryGetStatus(KindCRig::DefaultId, status));
        // The hit points that decide are in the registry's status, while the value that gets reset
        // is the rig's own health stat. Only the non-player at 0 is reset; 5 points left, or being
        // a player even at -3, prevents it.
        status->SubParameter3 = c.hp;
        // 40 serves as a marker: it is still there if nothing was reset, and a reset replaces it
        // with the stat's minimum.
        rig.status->Status->SetValue(40);
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(73));
        ASSERT_EQ(rig.Current(), "KindCCollapseState");
        EXPECT_EQ(rig.status->Status->Value(), c.reset ? rig.status->Status->Minimum() : 40) << c.player << " " << c.hp;
        EXPECT_TRUE(Shows(rig, 136));
        FinishAnimation(rig);
        Updates(rig, 2);
        EXPECT_EQ(rig.Current(), "KindCDownedState");
        Object::DestroyImmediate(rig.root.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindCReaction, TheDownedPoseIsHeldEveryUpdateAnd71ReentersItWhileAnEventIsPending) {
    KindCRig rig(false, Downed);
    KindCRig::Frames();
    ASSERT_EQ(rig.Current(), "KindCDownedState");
    rig.Machine().Update();
    EXPECT_TRUE(rig.character->StanceMode());
    EXPECT_TRUE(rig.character->ModuleFlagB());
    EXPECT_TRUE(Shows(rig, 136));
    EXPECT_NEAR(NormalizedTime(rig), 0.5f, 1e-3f) << "1 s into the 2 s clip";
    // Half a second of play would move the pose to 1.5 s, a normalized 0.75, if the next update
    // did not set it back.
    rig.animator->Update(0.5f);
    rig.Machine().Update();
    EXPECT_NEAR(NormalizedTime(rig), 0.5f, 1e-3f) << "held at 1 s";
    // Event 60 is left pending while 17 and 71 arrive, so all three meet in a single update and
    // the state after it shows which one counted.
    ASSERT_TRUE(rig.Machine().SendEvent(ToEvent(60)));
    rig.character->ReceiveCommand(17);
    rig.character->ReceiveCommand(71);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindCDownedState") << "71 won over the pending switch-in";
    // The same event with no 71 after it is taken, so it was the 71 that kept the rig downed
    // before.
    ASSERT_TRUE(rig.Machine().SendEvent(ToEvent(60)));
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindCSwitchInState");
}

}  // namespace
}  // namespace kindctest
