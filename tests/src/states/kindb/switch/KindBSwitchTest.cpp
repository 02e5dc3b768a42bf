/*
 * Follows a kind B character through its timed loop, the switch-in and its reversal, and the
 * unlinked and wait states. Apart from the loop test, the rigs start downed through Downed() and
 * reach the switch-in with event 60. Command 71 depends on the state: it restarts the timed loop,
 * but turns a switch-in into a switch-out. Settings, frame time and the status registry are
 * global, so a test that changes them by hand puts them back.
 */
#include "src/states/kindb/KindBCombatFixture.h"

#include "flow/battle/GameSettingsAsset.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "states/kindb/switch/KindBSwitchInState.h"
#include "states/kindb/switch/KindBTimedLoopState.h"

#include <bit>
#include <vector>

namespace kindbtest {
namespace {

using KindBSwitch = KindBCombatTest;

// A character whose status keeps it lying: its machine starts in the downed state.
Options Downed() {
    Options options;
    options.beforeSetup = [](KindBRig&) { RegisterStatus(8001)->KeepsPosition = true; };
    return options;
}

TEST_F(KindBSwitch, TheTimedLoopLastsTheLoopTimeAndCommand71RestartsIt) {
    auto settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
    // This value becomes the loop's duration, checked below through LoopDuration().
    settings->SetValueB(2.0f);
    GameSettingsAsset::SetInstance(settings);
    KindBRig rig;
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBSecondIdleState");
    ASSERT_TRUE(rig.Step(51));
    ASSERT_EQ(rig.Current(), "KindBTimedLoopStartState");
    rig.FinishAnimation();
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindBTimedLoopState");
    rig.animator->Update(0.0f);
    // 60 frames are one second, half of the loop.
    Player::Step(60);
    EXPECT_EQ(rig.Current(), "KindBTimedLoopState");
    rig.character->ReceiveCommand(71);
    Player::Step(1);
    const auto* loop = StateOf<KindBTimedLoopState>(rig);
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->LoopDuration(), 2.0f);
    EXPECT_LT(loop->LoopTime(), 0.1f) << "71 started the loop over";
    // 100 frames after the restart are about 1.67 s, still inside the 2 s. Without the restart the
    // loop would have run about 2.7 s by now and ended; the next 30 frames take it to about 2.17
    // s.
    Player::Step(100);
    EXPECT_EQ(rig.Current(), "KindBTimedLoopState");
    Player::Step(30);
    EXPECT_NE(rig.Current(), "KindBTimedLoopState");
    GameSettingsAsset::SetInstance({});
}

TEST_F(KindBSwitch, TheSwitchOutReversesTheSwitchInFromItsMirroredTime) {
    KindBRig rig(Downed());
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBDownedState");
    ASSERT_TRUE(rig.Step(60));
    ASSERT_EQ(rig.Current(), "KindBSwitchInState");
    rig.animator->Update(0.5f);  // 0.25 of the 2 s switch-in
    ASSERT_TRUE(Shows(rig, 128));
    // The reversal starts at one minus the time reached: 0.25 played gives 0.75, so it only undoes
    // what was shown.
    rig.character->ReceiveCommand(71);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBSwitchOutState");
    EXPECT_TRUE(Shows(rig, 129));
    EXPECT_NEAR(NormalizedTime(rig), 0.75f, 1e-3f) << "started 1.5 s into the reversal";
    // Back into the switch-in from a reversal played past its end: from the start.
    rig.animator->Update(5.0f);
    ASSERT_TRUE(rig.Step(60));
    ASSERT_EQ(rig.Current(), "KindBSwitchInState");
    EXPECT_TRUE(Shows(rig, 128));
    EXPECT_NEAR(NormalizedTime(rig), 0.0f, 1e-3f);
}

TEST_F(KindBSwitch, TheFlashWaitsForTheExactDelayAndNeedsTheReleaseFlag) {
    // The delay is the next float above 0.4f. Two steps of 0.2f add up to exactly 0.4f and fall
    // just short, so the third update confirms the partner.
    EXPECT_EQ(std::bit_cast<uint32_t>(KindBSwitchInState::FlashDelay), 0x3eccccceu);
    for (const bool release : {true, false}) {
        KindBRig rig(Downed());
        rig.character->SetFlag24(release);
        rig.Machine().Update();
        rig.Step(60);
        ASSERT_EQ(rig.Current(), "KindBSwitchInState");
        const auto* state = StateOf<KindBSwitchInState>(rig);
        rig.relay->RaiseSignalB();
        auto& time = Time::state();
        const double saved = time.deltaTime;
        // Frame time is set by hand because the test counts exact float sums. The saved value is
        // restored before the pass ends.
        time.deltaTime = 0.2f;
        rig.Machine().Update();
        if (release) {
            rig.Machine().Update();
            EXPECT_EQ(state->FlashTime(), 0.4f);
            EXPECT_FALSE(state->PartnerConfirmed()) << "0.4 is still below the delay";
            rig.Machine().Update();
        }
        // Without the release flag the first update already confirms, with no flash time counted.
        EXPECT_TRUE(state->PartnerConfirmed()) << release;
        EXPECT_TRUE(rig.character->Flag13());
        EXPECT_EQ(state->FlashTime() > 0.0f, release) << "no flash time, no sound 70 without the release flag";
        time.deltaTime = saved;
        // The next pass registers its own status and builds its own body and ground, so this
        // pass's are removed first.
        Object::DestroyImmediate(rig.root.get());
        Object::DestroyImmediate(rig.ground.get());
        CharacterStatusRegistry::Instance()->Clear();
    }
}

TEST_F(KindBSwitch, TheUnlinkedPoseForgetsThePartnerAndTheWaitThenCopesWithoutIt) {
    KindBRig rig(Downed());
    auto partner = MakeAttacker(5.0f);
    rig.character->LinkedCharacter = partner;
    rig.character->SetFlag24(false);
    rig.Machine().Update();
    rig.Step(60);
    rig.animator->Update(0.5f);
    rig.character->ReceiveCommand(71);
    Updates(rig, 2);
    rig.FinishAnimation();
    Updates(rig, 2);
    ASSERT_EQ(rig.Current(), "KindBUnlinkedState") << "without the release flag the reversal ends unlinked";
    EXPECT_FALSE(rig.character->LinkedCharacter);
    ASSERT_TRUE(rig.Step(58));
    ASSERT_EQ(rig.Current(), "KindBSwitchWaitState") << "no partner and no controller: a wait without a target";
    EXPECT_TRUE(Shows(rig, 124));
    rig.relay->RaiseSignalA();
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBUnlinkedState") << "the signal leads back into the unlinked pose";
    // Forgetting the link does not destroy the partner, so its object is removed here.
    Object::DestroyImmediate(partner->gameObject().get());
}

}  // namespace
}  // namespace kindbtest
