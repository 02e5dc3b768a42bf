/*
 * Runs the skill states of the kind-A characters through a real state machine and checks what they
 * charge, show, play and leave behind. A test builds a SkillRig for a kind and variant, enters a
 * state by event, and moves the animation to a chosen normalized time so that cues and endings
 * fall on known frames. Event 47 serves as the hit that breaks a state off, and event 0 as its
 * regular end. The gauge, the buff record and the player unit belong to the shared scene, so loops
 * over several rigs reset them or compare against values read beforehand. One test drives a
 * machine of its own to refuse the end event.
 */
#include "src/states/kinda/SkillFixture.h"

#include "character/modules/AnimatorFloatModule.h"
#include "character/hits/AttackHitModule.h"
#include "character/hits/HitBox.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/SoundCueModule.h"
#include "character/modules/StateModule984.h"
#include "character/modules/TagCostModule.h"
#include "presentation/effects/PooledEffect.h"
#include "states/kinda/skills/state22/ActionState22_01.h"
#include "states/kinda/skills/state22/ActionState22_06.h"
#include "states/kinda/skills/state22/ActionState22_08.h"
#include "states/kinda/skills/state22/ActionState22_15.h"
#include "states/kinda/skills/state25/ActionState25_01.h"
#include "states/kinda/ground/KindAIdleState.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace kindatest {
namespace {


class SkillActionsTest : public ::testing::Test {
protected:
    SkillScene scene;
};

// Every built member, entered by the player-tagged character of its kind: the class the builder
// leads to, the gauge field it charged, the outline it shows, its modules and its animation.
TEST_F(SkillActionsTest, EachKindEntersItsOwnMemberWithItsCostProfileAndModules) {
    struct Member {
        // The event does not always match the state's number: kind 5 with variant 2 reaches
        // ActionState23_04 through event 29, and kind 14 reaches ActionState22_18 through 29 but
        // ActionState23_18 through 23.
        int32_t kind, variant, event;
        const char* state;
        int32_t cost, profile;  // profile 0: the outline is left alone
        bool buff;              // the owner's buff skill starts on entry
        const char* modules;
        const char* animation;
    };
    const char* std22 = "Cost,Root,Hit";
    const char* steer = "Cost,Root,Hit,Move,Float";
    const char* std23 = "Cost,Root,Hit,Move";
    const Member members[] = {
        {10, 1, 22, "ActionState22_01", 0, 2, false, "Root,Hit", "Anim060"},
        {9, 1, 22, "ActionState22_02", CostA, 0, true, std22, "Anim060"},
        {3, 1, 22, "ActionState22_03", CostA, 0, true, std22, "Anim060"},
        {5, 1, 22, "ActionState22_04", CostA, 0, true, std22, "Anim060"},
        {19, 1, 22, "ActionState22_05", CostA, 0, true, std22, "Anim060"},
        {17, 1, 22, "ActionState22_06", CostSpecial, 5, false, std22, "Anim060"},
        {15, 1, 22, "ActionState22_07", CostA, 3, false, std22, "Anim060"},
        {1, 1, 22, "ActionState22_08", CostA, 0, true, std22, "Anim060"},
        {11, 1, 22, "ActionState22_09", CostA, 0, true, std22, "Anim060"},
        {21, 1, 22, "ActionState22_10", CostA, 5, false, "Cost,Root,Sound", "Anim060"},
        {18, 1, 22, "ActionState22_11", CostA, 0, true, std22, "Anim060"},
        {12, 1, 22, "ActionState22_12", CostA, 0, true, std22, "Anim060"},
        {16, 1, 22, "ActionState22_13", CostA, 0, true, std22, "Anim060"},
        {20, 1, 22, "ActionState22_14", CostA, 0, true, std22, "Anim060"},
        {4, 1, 22, "ActionState22_15", CostA, 0, false, steer, "Anim060"},
        {2, 1, 22, "ActionState22_16", CostA, 0, false, steer, "Anim060"},
        {13, 1, 22, "ActionState22_17", CostA, 0, true, std22, "Anim060"},
        {14, 1, 29, "ActionState22_18", CostA, 3, false, std22, "Anim060"},
        {10, 2, 23, "ActionState23_01", CostB, 0, false, std23, "Anim061"},
        {9, 1, 23, "ActionState23_02", CostB, 5, false, std23, "Anim061"},
        {3, 1, 23, "ActionState23_03", CostB, 0, false, steer, "Anim061"},
        {5, 2, 29, "ActionState23_04", CostB, 0, false, steer, "Anim061"},
        {15, 1, 23, "ActionState23_06", CostB, 5, false, steer, "Anim061"},
        {1, 1, 23, "ActionState23_07", CostB, 0, false, steer, "Anim061"},
        {11, 1, 23, "ActionState23_08", CostB, 0, false, std23, "Anim061"},
        {18, 1, 23, "ActionState23_10", CostB, 0, false, std23, "Anim061"},
        {4, 1, 23, "ActionState23_15", CostB, 0, false, steer, "Anim061"},
        {2, 1, 23, "ActionState23_16", CostB, 0, false, steer, "Anim061"},
        {14, 1, 23, "ActionState23_18", CostB, 3, false, std23, "Anim061"},
        {3, 5, 29, "ActionState25_01", CostB, 0, false, steer, "Anim063"},
        {4, 5, 29, "ActionState25_02", CostA, 0, true, std22, "Anim063"},
        {2, 5, 29, "ActionState25_03", CostA, 0, true, std22, "Anim063"},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.state);
        SkillRig s(m.kind, m.variant, true);
        // The scene's gauge is shared by all rows. Refilling it here keeps the charges of earlier
        // rows from adding up and running it down.
        scene.soul->Gauge->SetValue(StartGauge);
        const int32_t before = scene.Gauge();
        // Read before the entry, because a row with profile 0 must show this same mode both during
        // the state and after it.
        const int32_t mode = s.rig.character->HighlightMode();
        // The record of activations grows over the whole loop, so a row is judged by the growth,
        // one entry or none, and not by the total.
        const auto activations = scene.buffs->activations.size();
        ASSERT_TRUE(s.Enter(m.event));
        ASSERT_EQ(s.Current(), m.state);
        // "ActionState" has 11 characters, so the two from position 11 are the state number:
        // "ActionState22_01" gives 22.
        EXPECT_EQ(s.CurrentState()->StateId(), std::stoi(std::string(m.state).substr(11, 2)));
        EXPECT_EQ(before - scene.Gauge(), m.cost);
        EXPECT_EQ(s.rig.character->HighlightMode(), m.profile ? m.profile : mode);
        EXPECT_EQ(ModuleList(*s.CurrentState()), m.modules);
        EXPECT_EQ(scene.buffs->activations.size(), activations + (m.buff ? 1u : 0u));
        if (m.buff) {
            EXPECT_EQ(scene.buffs->activations.back(), m.kind);
        }
        // The animation is waited for, up to the limit of 30, because it need not be the
        // animator's current state on the frame of the entry.
        EXPECT_TRUE(Player::RunUntil([&] { return s.rig.animator->GetCurrentAnimatorStateInfo(0).IsName(m.animation); }, 30));
        s.rig.Machine().SendEvent(47);  // a hit reaction leaves every member
        Player::Step();
        // A state that set an outline must put mode 1 back when it is broken off. One that set
        // none must not touch the mode, so it is compared with the value from before the entry.
        EXPECT_EQ(s.rig.character->HighlightMode(), m.profile ? 1 : mode) << "the normal outline is back";
        EXPECT_EQ(scene.Gauge(), before - m.cost) << "the charge stays paid";
    }
}

// The end depends on the animation's name as well as on its time. Anim061 running to 1.2 leaves
// the state alone, while Anim060 reaching 1.0 sends it back to idle.
TEST_F(SkillActionsTest, TheActionEndsOnlyWhenItsOwnAnimationHasFinished) {
    SkillRig s(1, 1, false);
    ASSERT_TRUE(s.Enter(22));
    Player::Step();
    s.rig.animator->Play("Anim061", 0, 0.0f);  // another state plays out
    s.StepTo("Anim061", 1.2f);
    EXPECT_EQ(s.Current(), "ActionState22_08") << "finished under another name";

    // Starting at 0.9 saves playing the whole clip; the state only has to see its own animation
    // pass the end.
    s.rig.animator->Play("Anim060", 0, 0.9f);
    s.StepTo("Anim060", 1.0f);
    Player::Step();
    EXPECT_EQ(s.Current(), "KindAIdleState");
}

// A member whose machine refuses event 0 the first times it is offered.
class RefusingState : public ActionState22_08 {
public:
    // Counts how often event 0 was put to this state, refused or not.
    int32_t offers = 0;
    int32_t refusals = 2;
    bool BlockEvent(const CharacterEvent& event) override {
        if (event != ToEvent(0)) return false;
        ++offers;
        // With refusals at 2 the first two offers are blocked (2, then 1) and the third passes at
        // 0. The counter then goes on below zero, so later offers would pass as well.
        return refusals-- > 0;
    }
};

TEST_F(SkillActionsTest, ARefusedEndIsOfferedAgainOnTheNextFrames) {
    SkillRig s(1, 1, false);
    s.rig.character->set_enabled(false);  // the test drives its own machine of the same character
    KindACharacter::Machine machine(s.rig.character.get());
    machine.AddTransition<KindAIdleState, RefusingState>(ToEvent(22));
    machine.AddTransition<RefusingState, KindAIdleState>(ToEvent(0));
    machine.SetStartState<KindAIdleState>();
    machine.InitializeStates();
    // This first update brings the machine into its start state, so that event 22 finds the idle
    // state's transition.
    machine.Update();
    ASSERT_TRUE(machine.SendEvent(22));
    machine.Update();
    auto* state = dynamic_cast<RefusingState*>(machine.CurrentActionState());
    ASSERT_NE(state, nullptr);
    // This moves the animator to the end without updating the test's machine. The state therefore
    // first sees the finished animation inside the loop, and three updates make exactly three
    // offers.
    s.StepTo("Anim060", 1.0f);
    for (int frame = 0; frame < 3; ++frame) {
        Player::Step();
        machine.Update();
    }
    EXPECT_EQ(state->offers, 3) << "offered on each frame until taken";
    EXPECT_EQ(machine.CurrentStateName(), "KindAIdleState");
}

// Ten other commands must leave each form of skill state where it is, and 67 must then lead from
// that same state to the stagger.
TEST_F(SkillActionsTest, OnlyCommand67IsPassedOn) {
    for (const char* form : {"standard 22", "steerable 22", "standard 23", "state 25"}) {
        SCOPED_TRACE(form);
        const std::string f = form;
        // By the table of the first test these pick ActionState22_08, ActionState22_15,
        // ActionState23_08 and, for kind 4 with variant 5, ActionState25_02.
        const int32_t kind = f == "standard 22" ? 1 : f == "steerable 22" ? 4 : f == "standard 23" ? 11 : 4;
        SkillRig s(kind, f == "state 25" ? 5 : 1, false);
        ASSERT_TRUE(s.Enter(f == "standard 23" ? 23 : f == "state 25" ? 29 : 22));
        const std::string state = s.Current();
        for (int32_t command : {12, 13, 17, 20, 22, 23, 24, 29, 63, 64}) {
            s.rig.character->ReceiveCommand(command);
            Player::Step();
            // Each command gets a frame of its own before the check, so a failure names the
            // command that got through. The fatal assertion then stops the test, since the later
            // commands would meet another state.
            ASSERT_EQ(s.Current(), state) << "command " << command;
        }
        s.rig.character->ReceiveCommand(67);
        Player::Step();
        EXPECT_EQ(s.Current(), "KindAStaggerState");
    }
}

TEST_F(SkillActionsTest, ACharacterWithoutThePlayerTagPaysNothing) {
    // For a player-tagged character these kinds cost CostA, nothing and CostSpecial. The gauge is
    // not refilled between them, so a charge by one would show in the next as well.
    for (int32_t kind : {1, 10, 17}) {
        SkillRig s(kind, 1, false);
        ASSERT_TRUE(s.Enter(22));
        EXPECT_EQ(scene.Gauge(), StartGauge) << kind;
    }
}

TEST_F(SkillActionsTest, ModulesAreBuiltOnceAndReusedByEveryRun) {
    SkillRig s(1, 1, true);
    ASSERT_TRUE(s.Enter(22));
    // The address is kept to prove identity: a second run that built its modules anew would hold
    // another object at index 0.
    const IStateModule* first = s.CurrentState()->GetModules()[0].get();
    // Event 0 ends the first run in the regular way, so the second entry starts from idle again.
    s.rig.Machine().SendEvent(0);
    Player::Step();
    ASSERT_EQ(s.Current(), "KindAIdleState");
    ASSERT_TRUE(s.Enter(22));
    EXPECT_EQ(s.CurrentState()->GetModules()[0].get(), first);
    // Reusing the cost module must not make it treat the charge as already paid: two runs take
    // CostA twice.
    EXPECT_EQ(scene.Gauge(), StartGauge - 2 * CostA) << "each run charges once";
}

TEST_F(SkillActionsTest, TheSteeringFloatIsHeldWhileTheStateRunsAndRestoredAfterAHit) {
    // One steerable member from each family: ActionState22_15, ActionState25_01 and
    // ActionState23_03.
    for (const auto& [kind, variant, event] : {std::tuple{4, 1, 22}, std::tuple{3, 5, 29}, std::tuple{3, 1, 23}}) {
        SkillRig s(kind, variant, false);
        Animator& animator = *s.rig.animator;
        // 0.75 differs from the held 2.0, so both the overwriting on entry and the restoring on
        // exit can be seen.
        animator.SetFloat(AnimatorFloatModule::Parameter, 0.75f);
        ASSERT_TRUE(s.Enter(event));
        EXPECT_FLOAT_EQ(animator.GetFloat(AnimatorFloatModule::Parameter), 2.0f) << s.Current();
        s.rig.Machine().SendEvent(47);
        Player::Step();
        // The first 11 characters are "ActionState" for every skill state, so this shows that the
        // hit led out of the skills altogether, whatever state came next.
        EXPECT_NE(s.Current().substr(0, 11), "ActionState");
        EXPECT_FLOAT_EQ(animator.GetFloat(AnimatorFloatModule::Parameter), 0.75f);
    }
}

TEST_F(SkillActionsTest, EffectCuesAreSpawnedByTheStateAndOnlyTheLastIsStoppedOnExit) {
    SkillRig s(10, 1, true);
    s.rig.root->transform()->set_position(Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(s.Enter(22));
    EXPECT_EQ(scene.Gauge(), StartGauge) << "this skill costs nothing";
    s.StepTo("Anim060", 0.15f);
    auto* state = dynamic_cast<ActionState22_01*>(s.CurrentState());
    ASSERT_NE(state, nullptr);
    // A reference of the test's own is needed, since ActiveEffect returns the second effect once
    // that has spawned and the first could no longer be reached through the state.
    const Ref<PooledEffect> first = state->ActiveEffect();
    ASSERT_TRUE(first);
    // Facing +x (yaw 90): local (1, 0, 0) lies at world z -1 from the owner.
    EXPECT_TRUE(first->transform()->position() == Vector3(1.0f, 0.0f, -1.0f)) << first->transform()->position().z;
    // 10 degrees beyond the owner's yaw of 90, so the effect's own turn is added to the owner's
    // facing.
    EXPECT_NEAR(first->transform()->eulerAngles().y, 100.0f, 1e-3f);

    s.StepTo("Anim060", 0.35f);
    const Ref<PooledEffect> second = state->ActiveEffect();
    ASSERT_TRUE(second);
    ASSERT_NE(second.get(), first.get());
    EXPECT_TRUE(second->transform()->position() == Vector3(1.0f, 1.0f, 0.0f)) << "the offset is taken in the owner's space";
    // Moving the owner by 2 along x tells the two effects apart: the second goes from x 1 to x 3
    // with it, while the first keeps its world position.
    s.rig.root->transform()->set_position(Vector3(3.0f, 0.0f, 0.0f));
    Player::Step();
    EXPECT_TRUE(second->transform()->position() == Vector3(3.0f, 1.0f, 0.0f)) << "and follows the owner";
    EXPECT_TRUE(first->transform()->position() == Vector3(1.0f, 0.0f, -1.0f)) << "the first stays where it was";

    s.rig.Machine().SendEvent(47);
    Player::Step();
    // On exit the state drops its reference and deactivates the effect it last spawned. The first
    // one is no longer held by then, which is why it stays active.
    EXPECT_FALSE(state->ActiveEffect());
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "the first plays out";
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

// With the owner at the origin, the velocity equals the distance to the unit along x and z, and a
// fixed 30 upward. The x part survives only if it points the way the owner faces: x -3 gives -3 at
// yaw 270 but 0 at yaw 90, and 0 at yaw 0 too. The z part stays 2 in each case.
TEST_F(SkillActionsTest, TheLeapGoesUpAndNeverBackwardsAlongX) {
    struct Case {
        float unitX, yaw, expectX;
    };
    // The unit at x 5, z 2; the owner at the origin.
    for (const Case& c : {Case{5.0f, 90.0f, 5.0f}, Case{-3.0f, 90.0f, 0.0f}, Case{5.0f, 270.0f, 0.0f},
                          Case{-3.0f, 270.0f, -3.0f}, Case{0.0f, 90.0f, 0.0f}, Case{-3.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.unitX << " " << c.yaw);
        // The height of 7 is there to show that the unit's y does not enter the upward speed,
        // which stays 30.
        scene.unit->transform()->set_position(Vector3(c.unitX, 7.0f, 2.0f));
        SkillRig s(17, 1, false);
        s.rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        ASSERT_TRUE(s.Enter(22));
        EXPECT_TRUE(s.rig.animator->applyRootMotion()) << "root motion is applied while the state runs";
        auto& body = *s.rig.root->GetComponent<Rigidbody>();
        // Clears what the body may have gathered since the entry, so the velocity read below is
        // the leap's own.
        body.set_velocity(Vector3::zero());
        s.rig.motor->UnlockHorizontalPosition();  // the bridge starts locked along x and z
        // The cast to a reference throws if another state is current, so the leap cannot be called
        // on the wrong one.
        dynamic_cast<ActionState22_06&>(*s.CurrentState()).Leap();
        EXPECT_FALSE(s.rig.motor->UseRootMotion());
        const Vector3 v = body.velocity();
        EXPECT_TRUE(v == Vector3(c.expectX, 30.0f, 2.0f)) << v.x << " " << v.y << " " << v.z;
    }
}

TEST_F(SkillActionsTest, TheLeapRunsOnTheAnimationSignal) {
    SkillRig s(17, 1, true);
    ASSERT_TRUE(s.Enter(22));
    EXPECT_EQ(scene.Gauge(), StartGauge - CostSpecial);
    // A non-zero input is set first; otherwise the zero checked below would prove nothing about
    // the leap.
    s.rig.motor->SetMoveInput(Vector3(1, 0, 0));
    s.StepTo("Anim060", 0.25f);
    EXPECT_TRUE(s.rig.motor->MoveInput() == Vector3::zero()) << "the leap stops the driven velocity";
    EXPECT_FALSE(s.rig.motor->UseRootMotion());
}

// Kinds 2, 3 and 4 reach their state 25 with variant 5 and event 29. For the kinds here the event
// is not taken and the character stays idle. Kind 5 does have a state for event 29, but under
// variant 2.
TEST_F(SkillActionsTest, AVariantFiveKindOtherThanTwoToFourHasNoStateForTheSpecialCommand) {
    for (int32_t kind : {1, 5, 9, 21}) {
        SkillRig s(kind, 5, false);
        EXPECT_FALSE(s.Enter(29)) << kind;
        EXPECT_EQ(s.Current(), "KindAIdleState");
    }
}

}  // namespace
}  // namespace kindatest
