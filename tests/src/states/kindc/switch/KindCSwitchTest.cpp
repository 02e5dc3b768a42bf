/*
 * Follows a kind-C character through its timed loop, the switch-in, the switch-out and the wait on
 * a partner's selected target. Commands arrive through ReceiveCommand and signals through the
 * event relay. Some effects, such as setting a flag or clearing the targets, happen on receipt,
 * while the change of state comes with the machine's next update. The tests use that gap: they
 * update the machine or the animator by hand where no engine time should pass, and run whole
 * frames where it should.
 */
#include "src/states/kindc/KindCCombatFixture.h"

#include "character/player/PlayerController.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "states/kindc/switch/KindCSwitchInState.h"
#include "states/kindc/switch/KindCSwitchWaitState.h"
#include "states/kindc/switch/KindCTimedLoopState.h"

#include <vector>

namespace kindctest {
namespace {

using KindCSwitch = KindCCombatTest;

TEST_F(KindCSwitch, TheTimedLoopStartPlays104EitherWayAndCommand0MovesOnAtOnce) {
    for (const float yaw : {90.0f, 270.0f}) {
        KindCRig rig;
        rig.regen->set_enabled(false);
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        KindCRig::Frames();
        ASSERT_EQ(rig.Current(), "KindCSecondIdleState");
        ASSERT_TRUE(rig.Step(51));
        ASSERT_EQ(rig.Current(), "KindCTimedLoopStartState");
        EXPECT_TRUE(Shows(rig, 104)) << yaw;
        rig.character->ReceiveCommand(0);
        // Updates the machine alone, without an engine frame, so animation 104 has had no time to
        // play and the move to the loop can come from command 0 only.
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), "KindCTimedLoopState") << "command 0 before the start has played";
        EXPECT_TRUE(Shows(rig, 105));
    }
    // Played through, the start moves on by itself.
    KindCRig rig;
    rig.regen->set_enabled(false);
    KindCRig::Frames();
    rig.Step(51);
    FinishAnimation(rig);
    Updates(rig, 2);
    EXPECT_EQ(rig.Current(), "KindCTimedLoopState");
}

TEST_F(KindCSwitch, TheLoopSignalRestartsTheLoopTime) {
    KindCRig rig;
    rig.regen->set_enabled(false);
    KindCRig::Frames();
    rig.Step(51);
    rig.character->ReceiveCommand(0);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindCTimedLoopState");
    rig.animator->Update(0.0f);
    Player::Step(30);
    const auto* loop = StateOf<KindCTimedLoopState>(rig);
    ASSERT_GT(loop->LoopTime(), 0.1f);
    // The signal is handled during the call. No frame runs before the check, so the loop time can
    // be compared with exactly 0.
    Relay(rig).RaiseSignalA();
    EXPECT_EQ(loop->LoopTime(), 0.0f);
}

// From the switch-in (its animation current), the switch flag cleared by the switch's end, a
// reversal through the switch-out played to its end.
void ReverseOut(const KindCRig& rig) {
    rig.character->SetFlag13(false);
    rig.character->ReceiveCommand(71);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindCSwitchOutState");
    // The zero-length update lets the animator take up the switch-out's animation without
    // advancing it; the 5 seconds then carry it past its end, and the frames after that let the
    // state notice and leave.
    rig.animator->Update(0.0f);
    rig.Machine().Update();
    rig.animator->Update(5.0f);
    KindCRig::Frames(2);
}

// In the switch-in, the signal received and 30 updates run: the flash time it reached.
float SignalAndRun(const KindCRig& rig) {
    KindCSwitch::Relay(rig).RaiseSignalB();
    Player::Step(30);
    const auto* state = KindCSwitch::StateOf<KindCSwitchInState>(rig);
    EXPECT_TRUE(state->PartnerConfirmed());
    // Stays 0 when no flash was shown, so callers can tell the two cases apart by this value.
    return state->FlashTime();
}

// One flash spends Flag24, and it has to be set again before the next. The route is a switch-in
// with flash, out to the unlinked pose, the wait and back, a switch-in without flash, out again,
// then command 0, which restores the flag, and through the idle and event 51 a last switch-in that
// flashes.
TEST_F(KindCSwitch, AFlashUsesUpTheReleaseFlagUntilTheUnlinkedPosesCommand0) {
    KindCRig rig(false, Downed);
    rig.character->SetFlag24(true);
    KindCRig::Frames();
    ASSERT_TRUE(rig.Step(60));
    ASSERT_EQ(rig.Current(), "KindCSwitchInState");
    EXPECT_GT(SignalAndRun(rig), 0.4f) << "the flash was shown";
    EXPECT_FALSE(rig.character->Flag24()) << "the flash cleared the release flag";
    EXPECT_TRUE(rig.character->Flag13());

    ReverseOut(rig);
    ASSERT_EQ(rig.Current(), "KindCUnlinkedState") << "without the release flag the switch-out leaves with 59";
    // The unlinked pose forgot the partner: the wait copes without one (no target, wait pose).
    ASSERT_TRUE(rig.Step(58));
    ASSERT_EQ(rig.Current(), "KindCSwitchWaitState");
    EXPECT_TRUE(Shows(rig, 121));
    Relay(rig).RaiseSignalA();
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindCUnlinkedState");

    ASSERT_TRUE(rig.Step(60));
    ASSERT_EQ(rig.Current(), "KindCSwitchInState");
    EXPECT_EQ(SignalAndRun(rig), 0.0f) << "no flash, no sound 70 without the release flag";
    ReverseOut(rig);
    ASSERT_EQ(rig.Current(), "KindCUnlinkedState");
    rig.character->ReceiveCommand(0);
    EXPECT_TRUE(rig.character->Flag24()) << "command 0 in the unlinked pose sets the flag again";
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindCTimedLoopEndState");
    FinishAnimation(rig);
    Updates(rig, 3);
    ASSERT_EQ(rig.Current(), "KindCSecondIdleState");
    ASSERT_TRUE(rig.Step(51));
    ASSERT_TRUE(rig.Step(60));
    ASSERT_EQ(rig.Current(), "KindCSwitchInState");
    EXPECT_GT(SignalAndRun(rig), 0.4f) << "the flash is back";
}

// A partner whose (idle) player controller has selected the target.
struct SwitchScene {
    Ref<StubCharacter> partner = MakeStub(4.0f);
    Ref<StubCharacter> target = MakeStub(8.0f);
    Ref<PlayerController> controller;

    explicit SwitchScene(const KindCRig& rig) {
        controller = partner->gameObject()->AddComponent<PlayerController>();
        // Disabled, so the controller just holds the selection made here and its own updates do
        // not alter it.
        controller->set_enabled(false);
        Select();
        rig.character->LinkedCharacter = partner;
    }
    void Select() const {
        controller->TargetBody = target->transform();
        controller->TargetCharacter = target;
    }
    // A scene is declared after its rig and so is destroyed first. The controller goes with the
    // partner's object.
    ~SwitchScene() {
        Object::DestroyImmediate(partner->gameObject().get());
        Object::DestroyImmediate(target->gameObject().get());
    }
};

TEST_F(KindCSwitch, TheWaitShowsItsIdleAtOnceAndDropsTheReleaseWhileTheTargetIsFlagged) {
    for (const int32_t targetState : {0, 17}) {
        KindCRig rig;
        rig.regen->set_enabled(false);
        SwitchScene scene(rig);
        scene.target->stateId = targetState;
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(58));
        ASSERT_EQ(rig.Current(), "KindCSwitchWaitState");
        EXPECT_EQ(scene.target->commands, std::vector<int32_t>{60});
        rig.animator->Update(0.0f);
        EXPECT_FALSE(rig.animator->IsInTransition(0));
        EXPECT_TRUE(Shows(rig, 1)) << "the idle pose facing +x, shown at once";

        scene.target->SetFlag13(true);
        rig.character->ReceiveCommand(71);
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), "KindCSwitchWaitState") << "dropped with the target in state " << targetState;
        EXPECT_TRUE(scene.controller->TargetCharacter);

        // With the flag gone the same command takes effect on receipt: the targets are cleared
        // before the machine is updated.
        scene.target->SetFlag13(false);
        rig.character->ReceiveCommand(71);
        EXPECT_FALSE(scene.controller->TargetCharacter) << "released: the targets are cleared";
        // Selecting again makes a second clearing visible; without it the target would be empty
        // whether or not the next command was dropped.
        scene.Select();
        rig.character->ReceiveCommand(71);
        EXPECT_TRUE(scene.controller->TargetCharacter) << "a second release is dropped";
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), "KindCSecondIdleState");
    }
}

TEST_F(KindCSwitch, TheWaitsSignalReleasesWhenTheTargetIsGone) {
    KindCRig rig;
    rig.regen->set_enabled(false);
    SwitchScene scene(rig);
    KindCRig::Frames();
    ASSERT_TRUE(rig.Step(58));
    ASSERT_EQ(rig.Current(), "KindCSwitchWaitState");
    scene.controller->TargetCharacter = {};
    Relay(rig).RaiseSignalA();
    // TestKindC records a command before passing it on, so the list also shows those the character
    // sends to itself.
    EXPECT_EQ(rig.character->commands.back(), 71) << "the release delivered to itself";
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindCSecondIdleState");
}

}  // namespace
}  // namespace kindctest
