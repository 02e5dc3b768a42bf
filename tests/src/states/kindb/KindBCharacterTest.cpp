/*
 * Checks a kind-B character's own rules on a small rig: which state its machine starts in, what
 * its transition tables register, and how it handles commands, turns, costs and ground distance.
 * Each test builds its own rig, and those that follow states update the machine once so that the
 * start state is entered before events are sent. The dodge and turn tests call the character
 * directly and read its recorded command list, which they clear first so that only the call under
 * test shows. A status is looked up by character id, so it is registered before the rig with that
 * id is built.
 */
#include "KindBFixture.h"

#include "states/kindb/downed/KindBDownedState.h"
#include "states/kindb/ground/KindBMainIdleState.h"
#include "states/kindb/ground/KindBSecondIdleState.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>

namespace kindbtest {
namespace {

class KindBCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
    }
};

TEST_F(KindBCharacterTest, TheStartStateFollowsTheStatus) {
    struct Case {
        bool registered, knockedOut, mainMode, preferMainMode;
        std::string start;
    };
    // The rows fix the precedence. Without a status the second idle wins, even when the main mode
    // is preferred. With one, being knocked out beats both mode settings, and after that either
    // the script flag or the preference is enough for the main idle.
    const Case cases[] = {
        {false, false, false, false, "KindBSecondIdleState"},
        {false, false, false, true, "KindBSecondIdleState"},
        {true, true, true, true, "KindBDownedState"},
        {true, true, false, false, "KindBDownedState"},
        {true, false, false, true, "KindBMainIdleState"},
        {true, false, false, false, "KindBSecondIdleState"},
        {true, false, true, false, "KindBMainIdleState"},
    };
    // The seven cases run under ids 9101 to 9107. A fresh id per case keeps a status registered
    // for one from being found by another, and the first two cases depend on having none.
    int64_t id = 9100;
    for (const Case& c : cases) {
        ++id;
        if (c.registered) {
            const auto status = RegisterStatus(id);
            status->KeepsPosition = c.knockedOut;
            status->ScriptFlag = c.mainMode;
        }
        Options options;
        options.id = id;
        options.preferMainMode = c.preferMainMode;
        KindBRig rig(options);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), c.start) << "case of id " << id;
    }
}

TEST_F(KindBCharacterTest, BothTablesAndTheAnyStateTransitionsRegisterOnce) {
    KindBRig rig;
    auto& machine = rig.Machine();
    // The sum is 232. Adding or removing a transition in a table changes it, so the matching term
    // has to change too.
    EXPECT_EQ(Registrations(machine), 76u + 144u + 12u);
    // Three classes lie in no table, so the machine holds 55 states and the any-state marker.
    EXPECT_EQ(machine.States().size(), 56u);
    std::set<std::string> names;
    for (const auto& state : machine.States()) names.insert(state->Name());
    // The set drops duplicates, so equal sizes mean that no two states share a name. Tests
    // identify states by name and rely on that.
    EXPECT_EQ(names.size(), machine.States().size());
    EXPECT_FALSE(names.contains("KindBPoseState"));
    // A second registration of a table finds every pair taken.
    EXPECT_THROW(rig.character->RegisterSecondTable(machine), std::invalid_argument);
    EXPECT_THROW(rig.character->RegisterMainTable(machine), std::invalid_argument);
}

TEST_F(KindBCharacterTest, EventNineMovesBetweenTheTwoIdlesThroughTheModeSwitch) {
    KindBRig rig;
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBSecondIdleState");
    EXPECT_FALSE(rig.character->StanceMode());
    // Event 9 flips the stance mode as the switch state is entered, before its animation has
    // finished; the idle follows only after the animation.
    rig.Step(9);
    EXPECT_EQ(rig.Current(), "KindBToMainModeState");
    EXPECT_TRUE(rig.character->StanceMode());
    rig.FinishAnimation();
    rig.Machine().Update();
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBMainIdleState");
    rig.Step(9);
    EXPECT_EQ(rig.Current(), "KindBToSecondModeState");
    EXPECT_FALSE(rig.character->StanceMode());
    rig.FinishAnimation();
    rig.Machine().Update();
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBSecondIdleState");
}

TEST_F(KindBCharacterTest, DodgeNearTheGroundBecomesTheRecoveryCommand) {
    struct Case {
        float height;
        bool depleted;
        bool converts;
    };
    // Height is the distance above the ground. 0.25 and 0.5 convert, while 0 (standing) and 0.75
    // (too high) do not, so the upper limit lies between 0.5 and 0.75. The last case repeats 0.5
    // with life depleted, which alone stops the conversion.
    for (const Case& c : {Case{0.5f, false, true}, Case{0.25f, false, true}, Case{0.0f, false, false},
                          Case{0.75f, false, false}, Case{0.5f, true, false}}) {
        Options options;
        options.height = c.height;
        KindBRig rig(options);
        rig.Machine().Update();
        rig.life->SetDepleted(c.depleted);
        // The hold is started by hand so that the check below can see the conversion end it.
        rig.motor->UpdateHoldTimer(true);
        rig.character->commands.clear();
        // The dodge as any command source sends it.
        rig.character->ReceiveCommand(13);
        EXPECT_EQ(rig.character->commands, (c.converts ? std::vector<int32_t>{13, 69} : std::vector<int32_t>{13}))
            << c.height << " " << c.depleted;
        EXPECT_EQ(rig.motor->JumpButtonHeld(), !c.converts) << "the conversion ends the hold";
        rig.character->commands.clear();
        rig.character->ReceiveCommand(14);
        EXPECT_EQ(rig.character->commands, std::vector<int32_t>{14}) << "only command 13 converts";
    }
}

TEST_F(KindBCharacterTest, WithoutGroundBelowTheDistanceIsZero) {
    Options options;
    // From 10.5 up no ground is found and the result is 0, the same as when standing on it. A
    // caller cannot tell the two apart by the distance alone.
    options.height = 10.5f;
    KindBRig rig(options);
    EXPECT_FLOAT_EQ(rig.character->GetGroundDistance(), 0.0f);
    rig.root->transform()->set_position(Vector3(0.0f, 3.0f, 0.0f));
    Physics::SyncTransforms();
    EXPECT_NEAR(rig.character->GetGroundDistance(), 3.0f, 1e-4f);
}

TEST_F(KindBCharacterTest, TheCharacterTurnsRoundWhenTheInputPointsAgainstItsFacing) {
    struct Case {
        float yaw;
        float x;
        bool turns;
    };
    KindBRig rig;
    rig.Machine().Update();
    // Yaw 90 faces +x and 270 faces -x, so only x of the opposite sign turns the character. At yaw
    // 0 it faces along z, and either sign of x turns it. An x of 0 never does.
    for (const Case& c : {Case{90, 0.0f, false}, Case{90, -0.2f, true}, Case{90, 0.2f, false}, Case{0, 0.2f, true},
                          Case{0, -0.2f, true}, Case{0, 0.0f, false}, Case{270, 0.2f, true}}) {
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rig.character->commands.clear();
        // The value (9, 9, 9) is a marker: a refused turn must leave the motor's input as it was,
        // while an accepted one overwrites it with (x, 0.4, 0).
        rig.motor->SetMoveInput(Vector3(9, 9, 9));
        EXPECT_EQ(rig.character->TryTurn(Vector2(c.x, 0.4f)), c.turns) << c.yaw << " " << c.x;
        EXPECT_EQ(rig.character->commands, c.turns ? std::vector<int32_t>{15} : std::vector<int32_t>{});
        EXPECT_EQ(rig.motor->MoveInput(), c.turns ? Vector3(c.x, 0.4f, 0.0f) : Vector3(9, 9, 9));
    }
    // At yaw 90 an input of -1 would normally turn the character, so each refusal below comes from
    // the one condition set. The lock is lifted before AllowRotation is tried for the same reason.
    rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    rig.character->SetIsTurnLocked(true);
    EXPECT_FALSE(rig.character->TryTurn(Vector2(-1.0f, 0.0f))) << "turn locked";
    rig.character->SetIsTurnLocked(false);
    rig.motor->AllowRotation = true;
    EXPECT_FALSE(rig.character->TryTurn(Vector2(-1.0f, 0.0f))) << "the motor turns by itself";
}

TEST_F(KindBCharacterTest, ACostIsCoveredWhenTheValueReachesItAndTheStaminaIsNotExhausted) {
    KindBRig rig;
    EXPECT_TRUE(rig.character->HasEnough(5, 5));
    EXPECT_FALSE(rig.character->HasEnough(4, 5));
    // 6 would cover a cost of 5, so the refusal comes from the exhaustion alone.
    rig.stamina->SetDepleted(true);
    EXPECT_FALSE(rig.character->HasEnough(6, 5));
}

TEST_F(KindBCharacterTest, TheParameterRecordIsTheLinksOnly) {
    KindBRig rig;
    EXPECT_EQ(CharacterParams::FromComponentB(rig.link.get()), rig.params);
    EXPECT_FALSE(CharacterParams::FromComponentB(rig.status.get()));
    EXPECT_FALSE(CharacterParams::FromComponentB(nullptr));
    // The kind-A lookup yields nothing for a kind-B link, so the two kinds' records cannot be
    // mixed up.
    EXPECT_FALSE(CharacterParams::FromComponentA(rig.link.get()));
}

}  // namespace
}  // namespace kindbtest
