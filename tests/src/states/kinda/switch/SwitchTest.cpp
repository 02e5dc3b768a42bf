// The kind-A control-switch states (switch wait, unlinked pose, switch-ins and switch-outs, also from
// the downed poses) on the real kind-A tables and the downed animator.
#include "src/states/kinda/DownedFixture.h"

#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/MaterialColorFlash.h"
#include "states/kinda/ground/KindADefaultState.h"
#include "states/kinda/switch/KindADownSwitchInBackState.h"
#include "states/kinda/switch/KindADownSwitchInFrontState.h"
#include "states/kinda/switch/KindADownSwitchOutBackState.h"
#include "states/kinda/switch/KindADownSwitchOutFrontState.h"
#include "states/kinda/downed/KindADownedBackState.h"
#include "states/kinda/downed/KindADownedFrontState.h"
#include "states/kinda/downed/KindAGetUpBackState.h"
#include "states/kinda/switch/KindAMainSwitchInState.h"
#include "states/kinda/switch/KindAMainSwitchOutState.h"
#include "states/kinda/switch/KindASecondSwitchOutState.h"
#include "states/kinda/switch/KindASwitchWaitPoseState.h"
#include "states/kinda/switch/KindATimedLoopState.h"
#include "states/kinda/switch/KindAUnlinkedPoseState.h"

#include "engine/core/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <bit>
#include <vector>

namespace kindatest {
namespace {

// A kind-A character that only records the commands it is sent and reports the state id it is given.
class StubKindA : public TestKindA {
public:
    int32_t stateId = 0;
    int32_t CurrentStateId() const override { return stateId; }
    // Nothing acts on a command here; the list keeps them in order of arrival, so a test can
    // compare the whole sequence.
    void ReceiveCommand(int32_t command) override { commands.push_back(command); }
};

Ref<StubKindA> MakeStub(const char* name) { return GameObject::Create(name)->AddComponent<StubKindA>(); }

// A partner whose (idle) player controller has selected a target.
struct Partner {
    // The controller sits on the partner's own object, where the switch wait finds it through
    // LinkedCharacter. It is disabled so that its own frame updates do not run during a player
    // step.
    Ref<StubKindA> character = MakeStub("Partner");
    Ref<StubKindA> target = MakeStub("Target");
    Ref<PlayerController> controller;

    Partner() {
        controller = character->gameObject()->AddComponent<PlayerController>();
        controller->set_enabled(false);
        Select();
    }
    // Body and character are set together as one selection; a release in the switch wait clears
    // the selection again.
    void Select() const {
        controller->TargetBody = target->transform();
        controller->TargetCharacter = target;
    }
};

// The scene's player controller, registered under its name, driving a character in state id.
struct ScenePlayer {
    Ref<SceneObjectDirectory> directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    Ref<PlayerController> controller;
    Ref<StubKindA> controlled = MakeStub("Controlled");

    // The controller gets its character and that character its state id before it is registered,
    // so whoever looks it up by name finds it complete.
    explicit ScenePlayer(int32_t id) {
        controller = GameObject::Create("Player")->AddComponent<PlayerController>();
        controller->set_enabled(false);
        controller->ControlledCharacter = controlled;
        controlled->stateId = id;
        directory->Registry->RegisterObject(controller, PlayerController::ObjectName);
    }
    // The scene objects are global and would outlast this struct, so they are reset here. The
    // directory is destroyed immediately, without waiting for the end of a frame, so the next rig
    // starts with no controller registered.
    ~ScenePlayer() {
        GlobalGameState::SetSceneObjects({});
        Object::DestroyImmediate(directory->gameObject().get());
    }
};

class KindASwitch : public ::testing::Test {
protected:
    DownScene scene;
    Ref<GameObject> prefab;
    // The number of flashes present before a test makes its own. GiveFlash takes it last, so that
    // the prefab and anything left from earlier rigs are not counted.
    size_t flashBaseline = 0;

    // A flash prefab (a main renderer with a material) and a flash point on the rig's link.
    void GiveFlash(const DownRig& rig) {
        // Call this after building the rig and before the signal that starts the flash, since the
        // link supplies both the prefab and the point.
        prefab = GameObject::Create("FlashPrefab");
        auto flash = prefab->AddComponent<MaterialColorFlash>();
        flash->MainRenderer = prefab->AddComponent<MeshRenderer>();
        flash->MainRenderer->set_sharedMaterial(Object::New<Material>().get());
        auto point = GameObject::Create("FlashPoint");
        point->transform()->SetParent(rig.root->transform().get(), false);
        point->transform()->set_localPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto link = rig.character->GetComponent<KindACharacterLink>();
        link->SwitchFlashPrefab = prefab;
        link->SwitchFlashPoint = point->transform();
        flashBaseline = Object::FindObjectsOfType<MaterialColorFlash>().size();
    }
    // The flashes made from the prefab.
    size_t Flashes() const { return Object::FindObjectsOfType<MaterialColorFlash>().size() - flashBaseline; }

    // Moves the state machine alone: animation time stands still, so what changes comes from the
    // states' own counting and commands.
    static void Updates(const DownRig& rig, int n) {
        for (int i = 0; i < n; ++i) rig.Machine().Update();
    }
    static bool Shows(const DownRig& rig, int index) {
        // The zero-length update lets a requested cross-fade begin. While one is running, the
        // current state is still the old animation, so the one being faded to is compared: in a
        // fade from 126 to 127 this answers true for 127.
        rig.animator->Update(0.0f);
        if (rig.animator->IsInTransition(0))
            return AnimationStateNames::IsState(rig.animator->GetNextAnimatorStateInfo(0), index);
        return rig.Playing(index);
    }
    // Applies a pending change first, as a cross-fade's start offset is not visible before the
    // animator updates. The value goes on above 1 once an animation has played past its end.
    static float NormalizedTime(const DownRig& rig) {
        rig.animator->Update(0.0f);
        return rig.Info().normalizedTime();
    }
    // This signal ends the switch wait and leads to the unlinked pose; the second one below drives
    // the switch-in's flash and switch flag.
    static void Signal1(const DownRig& rig) { rig.status->EventRelay->RaiseSignalA(); }
    static void Signal2(const DownRig& rig) { rig.status->EventRelay->RaiseSignalB(); }

    // Sends the event and runs one machine update (the animator does not move); the event's answer.
    static bool Step(const DownRig& rig, int32_t event) {
        // The answer tells whether the event was accepted, not which state follows, so callers
        // check the state themselves. The update runs in either case.
        const bool accepted = rig.Machine().SendEvent(event);
        rig.Machine().Update();
        return accepted;
    }
    // From the default state: the wait without a target, its signal, the unlinked pose, then 60.
    static void IntoMainSwitchIn(const DownRig& rig) {
        // The route goes through the wait and the unlinked pose because 60 is sent from there. The
        // ASSERT macros return without a value, so these helpers must be void.
        ASSERT_TRUE(rig.In<KindADefaultState>());
        ASSERT_TRUE(rig.Enter(58));
        ASSERT_TRUE(rig.In<KindASwitchWaitPoseState>());
        Signal1(rig);
        Player::Step();
        ASSERT_TRUE(rig.In<KindAUnlinkedPoseState>());
        ASSERT_TRUE(Step(rig, 60));
        ASSERT_TRUE(rig.In<KindAMainSwitchInState>());
    }
    // Collapsed onto the back and lying, then 60.
    static void IntoDownSwitchIn(const DownRig& rig) {
        // 75 starts the collapse; the rig is stepped until the character lies on its back, the
        // state from which 60 leads to the downed switch-in.
        ASSERT_TRUE(rig.Enter(75));
        ASSERT_TRUE(rig.StepUntilIn<KindADownedBackState>()) << rig.Current();
        ASSERT_TRUE(Step(rig, 60));
        ASSERT_TRUE(rig.In<KindADownSwitchInBackState>());
    }
};

// --- reversal ---------------------------------------------------------------------------------------

TEST_F(KindASwitch, EachSwitchOutReversesItsSwitchInFromTheMirroredPointAndBack) {
    // One switch direction to test: the helper that gets into the switch-in, then the animation
    // indices of the switch-in and of its reverse.
    struct Pair {
        void (*into)(const DownRig&);
        int in;
        int out;
    };
    for (const Pair pair : {Pair{&IntoMainSwitchIn, 126, 127}, Pair{&IntoDownSwitchIn, 134, 135}}) {
        DownRig rig;
        rig.character->SetFlag24(true);
        pair.into(rig);
        ASSERT_TRUE(Shows(rig, pair.in));
        rig.animator->Update(0.5f);  // 0.25 of the 2 s switch-in
        ASSERT_NEAR(rig.Info().normalizedTime(), 0.25f, 1e-4f);
        rig.Command(71);
        rig.Machine().Update();
        ASSERT_EQ(rig.CurrentId(), 71) << rig.Current();
        EXPECT_TRUE(Shows(rig, pair.out)) << pair.out;
        // The reverse starts at one minus the switch-in's progress: 0.5 s of 2 s is 0.25, so it
        // starts at 0.75, which is 1.5 s of 2 s.
        EXPECT_NEAR(NormalizedTime(rig), 0.75f, 1e-4f) << "the reversal starts at 1.5 s";

        // Back into the switch-in from a reversal played past its end: from the start.
        rig.animator->Update(3.0f);
        // Three seconds more on a 2 s animation add 1.5, giving about 2.25. Without a clamp the
        // mirrored offset would be 1 - 2.25 = -1.25.
        ASSERT_GT(rig.Info().normalizedTime(), 1.0f);
        rig.Command(60);
        rig.Machine().Update();
        ASSERT_EQ(rig.CurrentId(), 60) << rig.Current();
        EXPECT_TRUE(Shows(rig, pair.in));
        EXPECT_NEAR(NormalizedTime(rig), 0.0f, 1e-4f) << "t clamped to 1 gives offset 0";
    }
}

TEST_F(KindASwitch, ASwitchOutWithoutItsSwitchInPlayingLeavesAtOnce) {
    // The main switch-out: the unlinked pose without the release flag, else the timed loop; never 57.
    for (const bool release : {false, true}) {
        DownRig rig;
        rig.character->SetFlag24(false);
        IntoMainSwitchIn(rig);
        rig.character->SetFlag24(release);
        // The stance mode is on, in which a finished reversal asks for 57, so the exits checked
        // below prove that this early way out does not depend on it.
        rig.character->SetStanceMode(true);
        // Cross-fading to animation 0 in no time takes the switch-in off the animator. The
        // zero-length update after it must come before the command, or the switch-out would still
        // find its switch-in playing.
        rig.status->Animation->CrossFade(0, 0.0f, 0.0f);
        rig.animator->Update(0.0f);
        rig.Command(71);
        // The main switch-out is given two updates, one to enter and one to leave; the downed one
        // further down gets through both in a single update.
        Updates(rig, 2);
        if (release)
            EXPECT_TRUE(rig.In<KindATimedLoopState>()) << rig.Current();
        else
            EXPECT_TRUE(rig.In<KindAUnlinkedPoseState>()) << rig.Current();
    }
    // The downed switch-out shows its reverse and goes down at once.
    DownRig rig;
    IntoDownSwitchIn(rig);
    rig.status->Animation->CrossFade(0, 0.0f, 0.0f);
    rig.animator->Update(0.0f);
    rig.Command(71);
    rig.Machine().Update();
    EXPECT_TRUE(rig.In<KindADownedBackState>()) << "down again within the same update; " << rig.Current();
}

TEST_F(KindASwitch, TheMainReversalEndsWith57InTheModeWhichItsTableDoesNotList) {
    DownRig rig;
    rig.character->SetFlag24(true);
    IntoMainSwitchIn(rig);
    rig.animator->Update(0.5f);
    // The mode is set once the switch-in is running and before 71, so entering it is the same as
    // in the other tests.
    rig.character->SetStanceMode(true);
    rig.Command(71);
    // The reversal is still playing, as the animator has not moved since the command, so the state
    // is expected to hold.
    Updates(rig, 2);
    ASSERT_TRUE(rig.In<KindAMainSwitchOutState>());
    // Three seconds run the reversal past its end. The state then asks for 57 in the mode, and
    // with no such transition in its table the machine leaves it where it is.
    rig.animator->Update(3.0f);
    Updates(rig, 3);
    EXPECT_TRUE(rig.In<KindAMainSwitchOutState>()) << "57 is refused: the state stays";
}

// --- the switch-in's signal -------------------------------------------------------------------------

TEST_F(KindASwitch, TheFlashComesOnThe25thUpdateAfterTheSignalAndNeedsTheReleaseFlag) {
    for (const bool release : {true, false}) {
        DownRig rig;
        GiveFlash(rig);
        rig.character->SetFlag24(release);
        IntoMainSwitchIn(rig);
        const auto& state = rig.State<KindAMainSwitchInState>();
        Signal2(rig);
        if (release) {
            // Each of these updates raises the count by one, from 0 to 24, without a flash or the
            // switch flag.
            Updates(rig, 24);
            EXPECT_EQ(state.FlashFrameCount(), 24);
            EXPECT_EQ(Flashes(), 0u) << "the updates with count 0 to 23 only count";
            EXPECT_FALSE(rig.character->Flag13());
        }
        // One update for both cases: with the release flag it is the 25th and makes the flash,
        // without it the first, which sets the switch flag straight away.
        rig.Machine().Update();
        EXPECT_EQ(Flashes(), release ? 1u : 0u) << release;
        EXPECT_TRUE(rig.character->Flag13());
        EXPECT_TRUE(state.PartnerConfirmed());
        EXPECT_FALSE(state.SignalReceived());
        if (!release) {
            EXPECT_EQ(state.FlashFrameCount(), 0) << "no count, no sound 70";
        }

        // Confirmed, it waits for a partner, then ends into the loop end.
        rig.Command(0);
        Updates(rig, 2);
        EXPECT_TRUE(rig.In<KindAMainSwitchInState>()) << "no partner yet";
        auto partner = MakeStub("Partner");
        // The 0 is not sent again: once the partner is linked, the next updates are enough to
        // reach 51.
        rig.character->LinkedCharacter = partner;
        Updates(rig, 2);
        EXPECT_EQ(rig.CurrentId(), 51) << rig.Current();
    }
}

TEST_F(KindASwitch, TheDownedFlashWaitsForTheExactDelayAndNeedsTheReleaseFlag) {
    // Compared by bits because one rounding step matters: 0.4f is 0x3ecccccd, so the delay is the
    // very next float above it. Written as 0.4f it would let the first case below flash an update
    // early.
    EXPECT_EQ(std::bit_cast<uint32_t>(KindADownSwitchInBaseState::FlashDelay), 0x3eccccceu);
    // A frame length, how many such frames follow the signal, and the number of flashes expected
    // after them.
    struct Case {
        bool release;
        float frame;
        int updates;
        size_t flashes;
    };
    // Two frames of 0.2f add up to exactly 0.4f, one float short of the delay, and the third
    // passes it. A single frame of just the delay counts as reached.
    const Case cases[] = {
        {true, 0.2f, 2, 0},                                  // 0.4f is still below the delay
        {true, 0.2f, 3, 1},                                  //
        {true, KindADownSwitchInBaseState::FlashDelay, 1, 1},  // exactly the delay
        {false, 0.5f, 3, 0},                                 // no sound, no flash without the flag
    };
    auto& time = Time::state();
    const double saved = time.deltaTime;
    for (const Case& c : cases) {
        DownRig rig;
        GiveFlash(rig);
        rig.character->SetFlag24(c.release);
        IntoDownSwitchIn(rig);
        const auto& state = rig.State<KindADownSwitchInBackState>();
        Signal2(rig);
        // The frame length is changed for the counted updates alone; the way into the switch-in
        // runs at the usual one, and it is put back before the next case.
        time.deltaTime = c.frame;
        Updates(rig, c.updates);
        time.deltaTime = saved;
        EXPECT_EQ(Flashes(), c.flashes) << c.frame << " x " << c.updates;
        EXPECT_TRUE(rig.character->Flag13()) << "the signal sets the switch flag";
        // The time runs only with the release flag. Without it the signal is used up at once and
        // the time stays at zero.
        EXPECT_EQ(state.FlashTime() > 0.0f, c.release);
        if (!c.release) {
            EXPECT_FALSE(state.SignalReceived());
        }
    }
}

TEST_F(KindASwitch, TheDownedSwitchInCompletesOnlyOnceSwitchedAndKeepsItsSignalAcrossStays) {
    DownRig rig;
    rig.character->SetFlag24(true);
    IntoDownSwitchIn(rig);
    rig.animator->Update(0.5f);
    rig.Command(0);
    rig.Machine().Update();
    EXPECT_TRUE(rig.In<KindADownSwitchInBackState>()) << "command 0 is dropped before the switch flag";
    // The signal is only noted here; the switch flag is set by an update of the switch-in. As 71
    // comes first, the state is left with the signal noted and the flag still off.
    Signal2(rig);
    rig.Command(71);  // right after the signal, before an update
    rig.Machine().Update();
    ASSERT_TRUE(rig.In<KindADownSwitchOutBackState>());
    EXPECT_FALSE(rig.character->Flag13());
    rig.Command(60);
    rig.Machine().Update();
    // The state object is kept between stays and entering does not clear the signal, so the
    // earlier one still counts and no second signal is sent.
    ASSERT_TRUE(rig.In<KindADownSwitchInBackState>());
    EXPECT_TRUE(rig.State<KindADownSwitchInBackState>().SignalReceived()) << "not reset on enter";
    rig.Machine().Update();
    EXPECT_TRUE(rig.character->Flag13()) << "the first update of the new stay sets the switch flag";
    rig.Command(71);
    rig.Machine().Update();
    EXPECT_TRUE(rig.In<KindADownSwitchInBackState>()) << "71 is dropped once switched";
    // The same command that was dropped at the start now ends the switch-in, because the switch
    // flag is set.
    rig.Command(0);
    rig.Machine().Update();
    EXPECT_TRUE(rig.In<KindAGetUpBackState>()) << rig.Current();
}

// The controller's character back in its default state reverses a switch-in; an unregistered
// controller leaves the switch-in running (it neither throws nor skips its signal's steps).
TEST_F(KindASwitch, TheSwitchInsReverseOnlyWhileTheSceneControllersCharacterIsIdle) {
    for (const bool downed : {true, false}) {
        {
            DownRig rig;
            rig.character->SetFlag24(true);
            downed ? IntoDownSwitchIn(rig) : IntoMainSwitchIn(rig);
            Signal2(rig);
            // Thirty updates are more than the 25 the main switch-in needs after its signal, so
            // the switch flag is due in both variants.
            EXPECT_NO_THROW(Updates(rig, 30)) << "no player controller is registered";
            EXPECT_EQ(rig.CurrentId(), 60) << rig.Current();
            EXPECT_TRUE(rig.character->Flag13()) << "the signal's steps ran";
        }
        for (const int32_t id : {0, 17}) {
            DownRig rig;
            rig.character->SetFlag24(true);
            downed ? IntoDownSwitchIn(rig) : IntoMainSwitchIn(rig);
            rig.animator->Update(0.5f);  // the switch-out then waits for its reversal
            // Registered after the switch-in has begun, so the reaction comes from its updates.
            // Declared after the rig, it is also destroyed before it, which clears the
            // registration for the next round.
            ScenePlayer player(id);
            Updates(rig, 2);
            EXPECT_EQ(rig.CurrentId(), id == 0 ? 71 : 60) << downed << " " << id;
        }
    }
}

// --- switch wait and unlinked pose ------------------------------------------------------------------

TEST_F(KindASwitch, TheWaitSignalsItsTargetAndDropsTheReleaseWhileTheTargetSwitchesInAQuietState) {
    // A target's state id and switch flag, and whether 71 is dropped for them. It takes both: the
    // flag with state 5 or 60 drops it, while state 17, or the flag being off, lets the release
    // through.
    struct Case {
        int32_t targetState;
        bool targetSwitching;
        bool dropped;
    };
    for (const Case c : {Case{5, true, true}, Case{60, true, true}, Case{17, true, false}, Case{5, false, false}}) {
        DownRig rig;
        Partner partner;
        // The link must be there before 58, since the wait looks up its target on entry through
        // the partner's controller and sends it 60 at that moment.
        rig.character->LinkedCharacter = partner.character;
        partner.target->stateId = c.targetState;
        ASSERT_TRUE(rig.Enter(58));
        ASSERT_TRUE(rig.In<KindASwitchWaitPoseState>());
        EXPECT_EQ(partner.target->commands, std::vector<int32_t>{60});
        EXPECT_TRUE(rig.State<KindASwitchWaitPoseState>().TargetAtEntry());
        EXPECT_TRUE(Shows(rig, KindASwitchWaitPoseState::TargetAnimation));

        // Set after the entry, so it is the handling of 71 that reads the flag.
        partner.target->SetFlag13(c.targetSwitching);
        rig.Command(71);
        // Both sides are negated to compare as bool: the target is gone exactly when 71 was not
        // dropped. This is checked before any update, so the command itself does the clearing.
        EXPECT_EQ(!partner.controller->TargetCharacter, !c.dropped) << "a release clears the targets";
        rig.Machine().Update();
        EXPECT_EQ(rig.In<KindASwitchWaitPoseState>(), c.dropped) << c.targetState << " " << rig.Current();
        if (c.dropped) {
            EXPECT_TRUE(Shows(rig, KindASwitchWaitPoseState::WaitAnimation)) << "the target takes the switch";
            // A dropped release keeps the state but gives up the target, so it goes on as a wait
            // entered without one.
            EXPECT_FALSE(rig.State<KindASwitchWaitPoseState>().TargetAtEntry());
        } else {
            EXPECT_TRUE(rig.In<KindADefaultState>()) << rig.Current();
        }
    }
}

TEST_F(KindASwitch, TheWaitAfterTheUnlinkedPoseCopesWithoutAPartner) {
    DownRig rig;
    Partner partner;
    rig.character->LinkedCharacter = partner.character;
    ASSERT_TRUE(rig.Enter(58));
    Signal1(rig);
    // The partner hears of it while the signal is raised, before the player step that changes the
    // state.
    EXPECT_EQ(partner.character->commands, std::vector<int32_t>{58}) << "the partner is told 58";
    Player::Step();
    ASSERT_TRUE(rig.In<KindAUnlinkedPoseState>());
    EXPECT_FALSE(rig.character->LinkedCharacter) << "the unlinked pose forgets the partner";

    // 58 leads into the wait again: without a partner there is no controller, so no target.
    rig.Command(58);
    EXPECT_NO_THROW(Player::Step());
    ASSERT_TRUE(rig.In<KindASwitchWaitPoseState>());
    EXPECT_FALSE(rig.State<KindASwitchWaitPoseState>().TargetAtEntry());
    EXPECT_TRUE(Shows(rig, KindASwitchWaitPoseState::WaitAnimation));
    Signal1(rig);
    Player::Step();
    EXPECT_TRUE(rig.In<KindAUnlinkedPoseState>());

    // With the scene's controller registered, its target serves.
    ScenePlayer player(0);
    player.controller->TargetBody = partner.target->transform();
    player.controller->TargetCharacter = partner.target;
    rig.Command(58);
    Player::Step();
    ASSERT_TRUE(rig.In<KindASwitchWaitPoseState>());
    EXPECT_TRUE(rig.State<KindASwitchWaitPoseState>().TargetAtEntry());
    // One 60 comes from the first wait, by the partner's controller, and one from the last, by the
    // scene's. The wait between them had no target and sent none.
    EXPECT_EQ(partner.target->commands, (std::vector<int32_t>{60, 60}));
}

TEST_F(KindASwitch, TheUnlinkedPoseSetsTheReleaseFlagOn0AndRestartsOn71) {
    DownRig rig;
    ASSERT_TRUE(rig.Enter(58));
    Signal1(rig);
    Player::Step();
    ASSERT_TRUE(rig.In<KindAUnlinkedPoseState>());
    // Sent without an update, so the event is still pending when 71 arrives.
    ASSERT_TRUE(rig.Machine().SendEvent(60));
    rig.Command(71);  // restarts the pose though 60 is pending
    rig.Machine().Update();
    EXPECT_TRUE(rig.In<KindAUnlinkedPoseState>()) << rig.Current();
    // Cleared so that the check below shows command 0 setting the flag itself, before the update
    // that takes the state on to 51.
    rig.character->SetFlag24(false);
    rig.Command(0);
    EXPECT_TRUE(rig.character->Flag24());
    rig.Machine().Update();
    EXPECT_EQ(rig.CurrentId(), 51) << rig.Current();
}

}  // namespace
}  // namespace kindatest
