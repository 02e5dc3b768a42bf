// The kind-A capsule rolls, the roll end and the dodge router.
#include "src/states/kinda/DefenceFixture.h"

namespace kindatest {
namespace {

// Checks the capsule rolls, the router that picks a state by stamina and facing, and the flag
// cleared at the end of a roll. The rolls shrink the collider on entry, so both a roll played to
// its end and one that is cut short are followed until the old size is back. Stamina, input and
// velocity are set before Enter because the states read them there.
class DefenceRoll : public ::testing::Test {
protected:
    DefenceScene scene;
};

TEST_F(DefenceRoll, ACapsuleRollHalvesTheCapsuleAndRestoresItHoweverItIsLeft) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted);
        DefenceRig rig;
        ASSERT_TRUE(rig.Enter(interrupted ? BackRollAltEvent : RollAltEvent));
        // The capsule starts with radius 0.5, height 2 and its centre at y = 1. Halving the centre
        // along with the height keeps the lower end on the ground: 1 - 1 = 0 before and 0.5 - 0.5
        // = 0 after.
        EXPECT_FLOAT_EQ(rig.capsule->radius(), 0.25f);
        EXPECT_FLOAT_EQ(rig.capsule->height(), 1.0f);
        EXPECT_EQ(rig.capsule->center(), Vector3(0.0f, 0.5f, 0.0f));
        EXPECT_TRUE(rig.StepTo(interrupted ? 16 : 13, 0.0f));  // after the default blend
        if (interrupted) {
            ASSERT_TRUE(rig.Enter(42));
            EXPECT_TRUE(rig.In<Standin<42>>());
        } else {
            ASSERT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 120));
        }
        EXPECT_FLOAT_EQ(rig.capsule->radius(), 0.5f);
        EXPECT_FLOAT_EQ(rig.capsule->height(), 2.0f);
        EXPECT_EQ(rig.capsule->center(), Vector3(0.0f, 1.0f, 0.0f));
    }
}

TEST_F(DefenceRoll, ACapsuleRollLaunchesAlongTheDesiredVelocityWithoutTheVerticalPart) {
    DefenceRig still;
    // There is no input, so the roll keeps the horizontal velocity it finds, and only the upward 4
    // is removed.
    still.root->GetComponent<Rigidbody>()->set_velocity(Vector3(3.0f, 4.0f, 1.0f));
    ASSERT_TRUE(still.Enter(RollAltEvent));
    EXPECT_EQ(still.Velocity(), Vector3(3.0f, 0.0f, 1.0f));

    DefenceRig moving;
    moving.motor->SetMoveInput(Vector3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(moving.Enter(BackRollAltEvent));
    // Depth is not doubled here, unlike in the dodge of event 13, so an input of 1 along z gives
    // plain 8.
    EXPECT_EQ(moving.Velocity(), Vector3(0.0f, 0.0f, 8.0f));  // BackDodgeSpeed + OffsetB
    EXPECT_EQ(moving.motor->MoveInput(), Vector3::zero());
}

struct RouterCase {
    float stamina;
    Vector3 desired;
    const char* target;
};

TEST_F(DefenceRoll, TheRouterChoosesByStaminaThenByFacing) {
    // Stamina is asked first: 19.5 goes to 9 although the input points forward. Exactly 20 is
    // already enough, and then the facing decides: against it leads to the idle state, while depth
    // or forward leads to 1.
    const RouterCase cases[] = {{19.5f, Vector3(1.0f, 0.0f, 0.0f), "Standin<9>"},
                                {20.0f, Vector3(-1.0f, 0.0f, 0.0f), "DefenceIdle"},
                                {100.0f, Vector3(0.0f, 0.0f, 1.0f), "Standin<1>"},
                                {100.0f, Vector3(1.0f, 0.0f, 0.0f), "Standin<1>"}};
    for (const RouterCase& c : cases) {
        SCOPED_TRACE(c.stamina);
        DefenceRig rig;
        rig.stamina->SetValue(c.stamina);
        rig.motor->SetMoveInput(c.desired);
        ASSERT_TRUE(rig.Enter(RouterEvent));
        EXPECT_NE(rig.Current().find(c.target), std::string::npos) << rig.Current();
    }
}

TEST_F(DefenceRoll, TheRollEndClearsTheDodgeFlagOnItsWayToTheIdle) {
    DefenceRig rig;
    rig.character->SetFlag11(true);
    ASSERT_TRUE(rig.Enter(14));
    // The flag is set by hand and has to outlast the backstep itself. It is cleared only on the
    // way from there to the idle state.
    EXPECT_TRUE(rig.character->Flag11());
    ASSERT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 120));
    EXPECT_FALSE(rig.character->Flag11());
}

}  // namespace
}  // namespace kindatest
