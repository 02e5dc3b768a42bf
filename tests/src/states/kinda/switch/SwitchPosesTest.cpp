// The kind-A switch poses that no table registers, on a machine of their own.
#include "src/states/kinda/DownedFixture.h"

#include "foundation/character/MaterialColorFlash.h"
#include "states/kinda/switch/KindASwitchInState.h"
#include "states/kinda/switch/KindASwitchOutAltState.h"
#include "states/kinda/switch/KindASwitchWaitState.h"
#include "states/kinda/switch/KindAUnlinkedState.h"

#include "engine/core/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

namespace kindatest {
namespace {

// Bare state with nothing but its id. Id 0 serves as the idle: the machine starts in it, and
// leaving a pose by 0 or 9 leads back to it.
template <int32_t Id>
class PoseStandin : public KindAStateOf<Id> {};

// Events from the stand-in idle into the poses (the fixture's own).
constexpr int32_t WaitEvent = 90;
constexpr int32_t UnlinkedEvent = 91;
constexpr int32_t SwitchInEvent = 92;
constexpr int32_t SwitchOutEvent = 93;

class PoseKindA : public TestKindA {
protected:
    // Adds the transitions before InitializeStates and sets the start state last. The alt
    // switch-out is reached from the wait alone, so a test must send WaitEvent before
    // SwitchOutEvent.
    void BuildStateMachine(Machine& m, bool) override {
        if (!Link) Link = GetComponent<KindACharacterLink>();
        BindMachineHooks(m);
        m.AddTransition<PoseStandin<0>, KindASwitchWaitState>(ToEvent(WaitEvent));
        m.AddTransition<PoseStandin<0>, KindAUnlinkedState>(ToEvent(UnlinkedEvent));
        m.AddTransition<PoseStandin<0>, KindASwitchInState>(ToEvent(SwitchInEvent));
        m.AddTransition<KindASwitchWaitState, KindASwitchOutAltState>(ToEvent(SwitchOutEvent));
        for (const int32_t leave : {0, 9}) {
            m.AddTransition<KindASwitchOutAltState, PoseStandin<0>>(ToEvent(leave));
            m.AddTransition<KindAUnlinkedState, PoseStandin<0>>(ToEvent(leave));
        }
        m.InitializeStates();
        m.SetStartState<PoseStandin<0>>();
    }
};

struct PoseRig : KindARigOf<PoseKindA> {
    Ref<GameObject> prefab;
    Ref<Transform> point;

    // The base constructor gets the setup callback before prefab and point are constructed, so the
    // callback may touch the base rig's members but not those two.
    PoseRig()
        : KindARigOf<PoseKindA>(1, 1, false, [](KindARigOf<PoseKindA>& rig) {
              rig.animator->set_runtimeAnimatorController(DownedController());
              rig.parameters->Animation->TargetAnimator = rig.animator;
          }) {
        // The prefab is itself a live object with a MaterialColorFlash, so a search by type finds
        // it as well as the copies made from it.
        prefab = GameObject::Create("FlashPrefab");
        auto flash = prefab->AddComponent<MaterialColorFlash>();
        flash->MainRenderer = prefab->AddComponent<MeshRenderer>();
        flash->MainRenderer->set_sharedMaterial(Object::New<Material>().get());
        auto pointObject = GameObject::Create("FlashPoint");
        // With false the point keeps its local position, here zero, and so sits at the root.
        pointObject->transform()->SetParent(root->transform().get(), false);
        point = pointObject->transform();
        link->SwitchFlashPrefab = prefab;
        link->SwitchFlashPoint = point;
        Machine().Update();
    }
    // The cast is to a reference, so it throws std::bad_cast when the machine is in another state
    // instead of handing back something unusable.
    template <class T>
    T& State() const {
        return dynamic_cast<T&>(*Machine().CurrentActionState());
    }
    // Machine updates with frames of the length.
    void Updates(int n, float frame) const {
        // The frame length is global, so it is put back afterwards; otherwise later steps and
        // other tests would run with this one.
        auto& time = Time::state();
        const double saved = time.deltaTime;
        time.deltaTime = frame;
        for (int i = 0; i < n; ++i) Machine().Update();
        time.deltaTime = saved;
    }
};

TEST(KindASwitchPoses, TheUnlinkedFlashComesOnceAfterTheDelayAndNotWhenAFrameSkipsItsSecond) {
    {
        PoseRig rig;
        ASSERT_TRUE(rig.Step(UnlinkedEvent));
        const auto& state = rig.State<KindAUnlinkedState>();
        // The step into the pose adds no time: 12 x 0.5 s gives exactly 6.0. Update 13 reaches 6.5
        // and update 14 makes the flash.
        rig.Updates(12, 0.5f);
        EXPECT_FLOAT_EQ(state.Elapsed(), 6.0f);
        rig.Updates(1, 0.5f);
        EXPECT_FALSE(state.SpawnedFlash()) << "6.5 s reached: the flash comes on the next update";
        rig.Updates(1, 0.5f);
        const Ref<GameObject> flash = state.SpawnedFlash();
        ASSERT_TRUE(flash);
        EXPECT_TRUE(flash->GetComponent<MaterialColorFlash>()->Active) << "sent into the flash point";
        // Forward is (1, 0, 0) and twice up is (0, 2, 0); their sum doubled is (2, 4, 0).
        EXPECT_TRUE(Vector3::Distance(flash->transform()->position(), Vector3(2.0f, 4.0f, 0.0f)) < 1e-4f)
            << "2 x (forward + 2 x up), facing +x";
        rig.Updates(20, 0.5f);
        // The two are the prefab and its single copy, still so after 10 s more.
        EXPECT_EQ(Object::FindObjectsOfType<MaterialColorFlash>().size(), 2u) << "made once";
        ASSERT_TRUE(rig.Step(0));
        // The leave has requested the destruction; the player step carries it out, and the
        // reference then reads as empty.
        Player::Step();
        EXPECT_FALSE(flash) << "leaving destroys it";
    }
    PoseRig rig;
    ASSERT_TRUE(rig.Step(UnlinkedEvent));
    rig.Updates(12, 0.5f);
    // One frame jumps from 6.0 s to 7.5 s, so no update sees a time within the second that starts
    // at 6.5 s. The ten updates after it show that the flash is not made up for later.
    rig.Updates(1, 1.5f);
    rig.Updates(10, 0.5f);
    EXPECT_FALSE(rig.State<KindAUnlinkedState>().SpawnedFlash()) << "7.5 s: past the flash's second";
}

TEST(KindASwitchPoses, TheSwitchInFlashesAfter126AndSetsTheSwitchFlagOnlyPastOneSecond) {
    PoseRig rig;
    ASSERT_TRUE(rig.Step(SwitchInEvent));
    const auto& state = rig.State<KindASwitchInState>();
    // Plays the 2 s switch-in animation past its end, which the flash waits for. The machine sees
    // this on its next update.
    rig.animator->Update(3.0f);
    rig.Updates(1, 0.25f);
    ASSERT_TRUE(state.Flashed());
    // Quarters add up without rounding, so four updates after the flash give exactly 1.0, and the
    // flash's own update adds nothing. The fifth gives 1.25 and sets the flag.
    rig.Updates(4, 0.25f);
    EXPECT_FLOAT_EQ(state.TimeSinceFlash(), 1.0f);
    EXPECT_FALSE(rig.character->Flag13()) << "exactly 1 s is not past it";
    rig.Updates(1, 0.25f);
    EXPECT_TRUE(rig.character->Flag13());
}

TEST(KindASwitchPoses, TheAltSwitchOutStartsItsReverseAtOneMinusTSeconds) {
    // The stance mode picks the event the pose leaves by: 0 without it, 9 with it.
    for (const bool mode : {false, true}) {
        PoseRig rig;
        rig.character->SetStanceMode(mode);
        ASSERT_TRUE(rig.Step(WaitEvent));
        rig.animator->Update(1.0f);  // 121 (2 s) at normalized 0.5
        ASSERT_TRUE(AnimationStateNames::IsState(rig.animator->GetCurrentAnimatorStateInfo(0), 121));
        ASSERT_TRUE(rig.Step(SwitchOutEvent));
        EXPECT_TRUE(rig.State<KindASwitchOutAltState>().ReversalStarted());
        // A zero-length update applies the requested animation change without moving time, so the
        // start offset can be read unchanged.
        rig.animator->Update(0.0f);
        const auto info = rig.animator->GetCurrentAnimatorStateInfo(0);
        ASSERT_TRUE(AnimationStateNames::IsState(info, 122));
        // Normalized time times length gives seconds. The switch-out began at normalized 0.5, so
        // the reverse starts 1 - 0.5 = 0.5 s in.
        EXPECT_NEAR(info.normalizedTime() * info.length(), 0.5f, 1e-4f) << "0.5 s, not 0.5 x the length";
        rig.character->ReceiveCommand(0);
        rig.Machine().Update();
        EXPECT_EQ(rig.character->CurrentStateId(), 58) << "only 58 is sent on";
        rig.animator->Update(2.0f);
        rig.Machine().Update();
        EXPECT_EQ(rig.character->CurrentStateId(), 0) << mode;
        EXPECT_EQ(rig.Machine().LastEvent(), ToEvent(mode ? 9 : 0));
    }
}

}  // namespace
}  // namespace kindatest
