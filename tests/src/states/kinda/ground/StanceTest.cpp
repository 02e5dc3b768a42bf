// Readying and leaving the kind-A combat stance, and the alias states.
#include "src/states/kinda/MovesFixture.h"

#include "states/kinda/ground/ActionState10_01.h"
#include "states/kinda/ground/ActionState11_01.h"
#include "states/kinda/ground/KindAState_a155.h"

namespace kindatest {
namespace {

// Into the ready-stance state (through a ground hit reaction) or the leave-stance state (from the
// idle).
void EnterStance(const MovesRig& rig, bool ready) {
    // The same request, 9, leads to two states: out of hit reaction 42 it readies the stance (10),
    // straight from the idle it leaves it (11).
    if (ready) {
        ASSERT_TRUE(rig.Enter(42));
    }
    ASSERT_TRUE(rig.Enter(9));
    ASSERT_EQ(rig.CurrentId(), ready ? 10 : 11);
}

TEST(KindAStance, StancePlaysByFacingSetsOrClearsTheModeAndReturns) {
    struct Case {
        bool ready;
        float yaw;
        int32_t animation;
        std::string back;
    };
    // The facing picks the animation within each state: readying plays 27 at yaw 90 and 26 at 270,
    // leaving plays 29 and 28.
    const Case cases[] = {{true, 90.0f, 27, "KindAIdleState"},
                          {true, 270.0f, 26, "KindAIdleState"},
                          {false, 90.0f, 29, "KindADefaultState"},
                          {false, 270.0f, 28, "KindADefaultState"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ready << " " << c.yaw);
        MovesRig rig;
        // Body and root get the same yaw, so the expected facing does not depend on which of the
        // two is read.
        rig.body->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        // The mode starts as the opposite of the expected result: off before readying, on before
        // leaving.
        rig.character->SetStanceMode(!c.ready);
        // A nonzero input is placed on the motor so that the zero checked below must come from the
        // state's entry.
        rig.motor->SetMoveInput(Vector3(1.0f, 0.0f, 0.0f));
        EnterStance(rig, c.ready);
        EXPECT_TRUE(rig.Requested(c.animation));
        EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
        EXPECT_TRUE(rig.motor->UseRootMotion());
        EXPECT_EQ(rig.character->StanceMode(), true) << "set on entry, cleared only on exit";
        ASSERT_TRUE(rig.RunTo(c.back));
        EXPECT_EQ(rig.character->StanceMode(), c.ready || c.back == "KindAIdleState");
        EXPECT_FALSE(rig.motor->UseRootMotion());
    }
}

TEST(KindAStance, SignalsSwitchTheVariantPartsByKind) {
    struct Case {
        int32_t kind;
        bool ready;
        std::set<int32_t> before, after;  // parts shown before the stance and after its two signals
    };
    // Kind 20 exchanges both pairs, 0 with 1 and 2 with 3. Kind 1 exchanges only the first:
    // readying turns {0, 2} into {1, 2}, leaving turns {1, 3} into {0, 3}.
    const Case cases[] = {
        {20, true, {0, 2}, {1, 3}},      {20, false, {1, 3}, {0, 2}}, {5, true, {0, 2}, {1, 3}},
        {13, false, {1, 3}, {0, 2}},     {16, false, {1, 2, 3}, {0, 2}}, {1, true, {0, 2}, {1, 2}},
        {1, false, {1, 3}, {0, 3}},      {11, true, {0}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ready " << c.ready);
        MovesRig rig(true, c.kind);
        const VariantParts parts(rig);
        parts.Show(c.before);
        EnterStance(rig, c.ready);
        // The parts are set once more after the entry, so whatever the way in did to them does not
        // count toward the result.
        parts.Show(c.before);
        const auto state = [&]() -> int32_t {
            if (c.ready) return rig.State<ActionState10_01>().RelayCount();
            return rig.State<ActionState11_01>().RelayCount();
        };
        ASSERT_TRUE(rig.RunAnimation(c.ready ? 27 : 29));
        EXPECT_EQ(parts.Active(), c.after);
        const bool twoForms = c.kind == 5 || c.kind == 13 || c.kind == 16 || c.kind == 20;
        ASSERT_EQ(rig.CurrentId(), c.ready ? 10 : 11);
        // Only kinds 5, 13, 16 and 20 count their signals and end at 2. For the others the parts
        // change as well, but the counter stays at 0.
        EXPECT_EQ(state(), twoForms ? 2 : 0);
    }
}

TEST(KindAStance, KindsWithTwoFormsStartOverOnEachEntry) {
    MovesRig rig(true, 20);
    const VariantParts parts(rig);
    // The second pass would go wrong if the signal count of the first were kept, because its first
    // signal would then act as a later one.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(rig.Enter(9));
        ASSERT_EQ(rig.CurrentId(), 11);
        parts.Show({1, 3});
        // Waiting for the first change catches the halfway set: part 1 has given way to 0, while 3
        // is not yet replaced by 2.
        ASSERT_TRUE(Player::RunUntil([&] { return parts.Active() != std::set<int32_t>{1, 3}; }, 60));
        EXPECT_EQ(parts.Active(), (std::set<int32_t>{0, 3})) << "the first signal of the run";
        ASSERT_TRUE(rig.RunTo("KindADefaultState"));
        // From KindADefaultState the request readies the stance again, and the run back to
        // KindAIdleState restores the starting point for the next pass.
        ASSERT_TRUE(rig.Enter(9));
        ASSERT_EQ(rig.CurrentId(), 10);
        ASSERT_TRUE(rig.RunTo("KindAIdleState"));
    }
}

TEST(KindAAliases, SlowMoveAliasBehavesAsTheSlowMove) {
    MovesRig rig;
    ASSERT_TRUE(rig.Enter(3));
    // Id 3 leads to ActionState3_01 in this rig, where the plain GroundRig enters KindAState_a155
    // itself.
    ASSERT_EQ(rig.Current(), "ActionState3_01");
    EXPECT_TRUE(rig.Requested(KindAState_a155::SlowMoveAnimation));
    ASSERT_TRUE(rig.Enter(0));
    EXPECT_EQ(rig.Current(), "KindAIdleState");
}

}  // namespace
}  // namespace kindatest
