/*
 * Builds characters whose state machine has a small, hand-written table around the real hit-chain
 * states, so tests can follow a chain without the full game table. A HitScene must exist first,
 * since it resets the global services that the states read. A HitRig then assembles the
 * components, sets the character up and runs one frame, which leaves it in the idle. From there
 * tests send events straight to the machine or commands through the current state, and read the
 * result from the state, animator, stats and body. A second rig serves as the attacker by being
 * recorded as the last one to hit.
 */
#pragma once
// A kind-A character on the hit-chain animator whose machine holds the hit-chain states and
// stand-ins of their neighbours, and a second one as its attacker.
#include "KindAFixture.h"

#include "boot/settings/SystemSettingsModel.h"
#include "character/animation/AnimationStateNames.h"
#include "character/status/StateFlagTimer.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "states/kinda/hits/KindAAirCollapseBackState.h"
#include "states/kinda/hits/KindAAirCollapseFrontState.h"
#include "states/kinda/hits/KindACollapseBackState.h"
#include "states/kinda/hits/KindACollapseFrontState.h"
#include "states/kinda/downed/KindADownedBackState.h"
#include "states/kinda/downed/KindADownedFrontState.h"
#include "states/kinda/downed/KindAGetUpBackState.h"
#include "states/kinda/downed/KindAGetUpFrontState.h"
#include "states/kinda/hits/KindAHitReactionBackState.h"
#include "states/kinda/hits/KindAHitReactionFrontState.h"
#include "states/kinda/hits/KindAKnockbackBackState.h"
#include "states/kinda/hits/KindAKnockbackFrontState.h"
#include "states/kinda/hits/KindALaunchBackState.h"
#include "states/kinda/hits/KindALaunchFrontState.h"
#include "states/kinda/switch/KindAPoseHoldAState.h"
#include "states/kinda/switch/KindAPoseHoldCState.h"
#include "states/kinda/switch/KindAPoseIntroAState.h"
#include "states/kinda/downed/KindAReviveFrontState.h"
#include "states/kinda/switch/KindATimedLoopEndAltState.h"
#include "states/kinda/switch/KindATimedLoopEndState.h"
#include "states/kinda/switch/KindATimedLoopStartState.h"
#include "states/kinda/switch/KindATimedLoopState.h"
#include "states/kinda/KindAVariantCharacter.h"
#include "states/kinda/ground/KindADefaultState.h"
#include "states/kinda/hits/KindAHitBranchFrontState.h"

#include "support/GameStateFixture.h"

#include "engine/core/ScriptableObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kindatest {

// A stand-in for the game's state of the id: the default state (0), the stances after a reaction
// (10) and after a get-up (11), the landing recovery (16), the lying states after a throw (54), and
// the states the rig's chains lead out to (5, 17, 52, 53, 60, 64, 78).
template <int32_t Id>
class HitStandin : public KindAStateOf<Id> {};
// The idle, of the game's idle's id (9), passes every command on as the event of that number.
class HitIdle : public KindAStateOf<9> {
protected:
    // Unlike a state that filters its commands, this one turns the number directly into an event:
    // command 51 becomes event 51 and starts the timed loop's start state. A number without a row
    // has no target here.
    void HandleCommand(int32_t command) override { Machine().SendEvent(ToEvent(command)); }
};

// Fixture-only events into states no table of the game reaches from the idle.
constexpr int32_t DownedFrontEvent = 80;
constexpr int32_t GetUpFrontEvent = 81;
constexpr int32_t GetUpBackEvent = 82;
constexpr int32_t LoopEndAltEvent = 83;
constexpr int32_t PoseIntroAEvent = 84;
constexpr int32_t PoseHoldCEvent = 85;
// Enters the loop directly, past the start state that decides whether a character may loop at all.
constexpr int32_t LoopEvent = 86;
constexpr int32_t LoopEndEvent = 87;

class HitKindA : public TestKindA {
protected:
    void BuildStateMachine(Machine& m, bool) override {
        // The link is looked up on the same object if it is not set yet, so the component has to
        // be attached before the machine is built.
        if (!Link) Link = GetComponent<KindACharacterLink>();
        BindMachineHooks(m);
        AddReaction<KindAHitReactionFrontState, 52>(m);
        AddReaction<KindAHitReactionBackState, 53>(m);
        // A throw to the front ends in the air collapse to the back and the other way round. The
        // launches below follow the same crossing.
        Thrown<KindAKnockbackFrontState, KindAAirCollapseBackState>(m);
        Thrown<KindAKnockbackBackState, KindAAirCollapseFrontState>(m);
        Thrown<KindALaunchFrontState, KindAAirCollapseBackState>(m);
        Thrown<KindALaunchBackState, KindAAirCollapseFrontState>(m);
        // A finished collapse sends event 0 and lies down on its own side, whether it happened on
        // the ground or in the air.
        m.AddTransition<KindACollapseFrontState, KindADownedFrontState>(ToEvent(0));
        m.AddTransition<KindAAirCollapseFrontState, KindADownedFrontState>(ToEvent(0));
        m.AddTransition<KindACollapseBackState, KindADownedBackState>(ToEvent(0));
        m.AddTransition<KindAAirCollapseBackState, KindADownedBackState>(ToEvent(0));
        Downed<KindADownedFrontState, KindAReviveFrontState>(m);
        Downed<KindADownedBackState, HitStandin<78>>(m);
        m.AddTransition<KindAReviveFrontState, HitIdle>(ToEvent(0));
        // The way back into the downed pose after leaving it by event 60, which lets a test check
        // what the state kept in between.
        m.AddTransition<HitStandin<60>, KindADownedFrontState>(ToEvent(77));
        m.AddTransition<HitIdle, KindADownedFrontState>(ToEvent(DownedFrontEvent));
        m.AddTransition<HitIdle, KindAGetUpFrontState>(ToEvent(GetUpFrontEvent));
        m.AddTransition<HitIdle, KindAGetUpBackState>(ToEvent(GetUpBackEvent));
        for (auto add : {&AddGetUp<KindAGetUpFrontState>, &AddGetUp<KindAGetUpBackState>}) add(m);
        m.AddTransition<HitIdle, KindATimedLoopStartState>(ToEvent(51));
        m.AddTransition<HitIdle, KindATimedLoopState>(ToEvent(LoopEvent));
        m.AddTransition<HitIdle, KindATimedLoopEndState>(ToEvent(LoopEndEvent));
        // Event 0 means that looping is allowed and 71 that it is refused, so the state reached
        // tells which answer the start state gave.
        m.AddTransition<KindATimedLoopStartState, KindATimedLoopState>(ToEvent(0));
        m.AddTransition<KindATimedLoopStartState, HitStandin<0>>(ToEvent(71));
        m.AddTransition<KindATimedLoopStartState, HitStandin<60>>(ToEvent(60));
        m.AddTransition<KindATimedLoopState, KindATimedLoopEndState>(ToEvent(0));
        // A transition to itself enters the state anew, which is how command 71 starts the loop
        // time over.
        m.AddTransition<KindATimedLoopState, KindATimedLoopState>(ToEvent(71));
        m.AddTransition<KindATimedLoopState, KindATimedLoopStartState>(ToEvent(51));
        m.AddTransition<KindATimedLoopState, HitStandin<60>>(ToEvent(60));
        m.AddTransition<KindATimedLoopEndState, HitStandin<0>>(ToEvent(0));
        m.AddTransition<HitIdle, KindATimedLoopEndAltState>(ToEvent(LoopEndAltEvent));
        m.AddTransition<KindATimedLoopEndAltState, HitStandin<0>>(ToEvent(0));
        m.AddTransition<HitIdle, KindAPoseIntroAState>(ToEvent(PoseIntroAEvent));
        // The intro passes on to its hold by event 57, not by the 0 that ends most other states
        // here.
        m.AddTransition<KindAPoseIntroAState, KindAPoseHoldAState>(ToEvent(57));
        m.AddTransition<KindAPoseHoldAState, HitIdle>(ToEvent(0));
        m.AddTransition<HitIdle, KindAPoseHoldCState>(ToEvent(PoseHoldCEvent));
        m.AddTransition<KindAPoseHoldCState, HitIdle>(ToEvent(0));
        m.AddTransition<HitStandin<0>, HitIdle>(ToEvent(0));
        m.AddTransition<HitStandin<10>, HitIdle>(ToEvent(0));
        m.AddTransition<HitStandin<11>, HitIdle>(ToEvent(0));
        m.AddTransition<HitStandin<64>, HitIdle>(ToEvent(0));
        m.AddTransition<HitStandin<17>, HitIdle>(ToEvent(0));
        // The reactions, throws and collapses can be entered from any state, so a test can send
        // their events right from the idle or in the middle of a chain.
        m.AddAnyTransition<KindAHitReactionFrontState>(ToEvent(42));
        m.AddAnyTransition<KindAHitReactionBackState>(ToEvent(43));
        m.AddAnyTransition<KindAKnockbackFrontState>(ToEvent(47));
        m.AddAnyTransition<KindAKnockbackBackState>(ToEvent(48));
        m.AddAnyTransition<KindALaunchFrontState>(ToEvent(49));
        m.AddAnyTransition<KindALaunchBackState>(ToEvent(50));
        m.AddAnyTransition<KindACollapseFrontState>(ToEvent(73));
        m.AddAnyTransition<KindAAirCollapseFrontState>(ToEvent(74));
        m.AddAnyTransition<KindACollapseBackState>(ToEvent(75));
        m.AddAnyTransition<KindAAirCollapseBackState>(ToEvent(76));
        // Comes after the rows, which name the states that take part, and before the start state
        // is chosen.
        m.InitializeStates();
        m.SetStartState<HitIdle>();
    }

private:
    template <class Reaction, int32_t Sequence>
    static void AddReaction(Machine& m) {
        m.AddTransition<Reaction, HitIdle>(ToEvent(0));
        m.AddTransition<Reaction, HitStandin<10>>(ToEvent(9));
        m.AddTransition<Reaction, HitStandin<17>>(ToEvent(17));
        m.AddTransition<Reaction, HitStandin<64>>(ToEvent(64));
        m.AddTransition<Reaction, HitStandin<Sequence>>(ToEvent(51));
    }
    // Event 0 is the end lying on the ground and 69 the recovery in the air. Both collapse events
    // lead to the same air collapse, since a thrown character does not fall by the side of the
    // hit.
    template <class Throw, class AirCollapse>
    static void Thrown(Machine& m) {
        m.AddTransition<Throw, HitStandin<54>>(ToEvent(0));
        m.AddTransition<Throw, HitStandin<16>>(ToEvent(69));
        m.AddTransition<Throw, AirCollapse>(ToEvent(73));
        m.AddTransition<Throw, AirCollapse>(ToEvent(75));
    }
    // Event 71 leads back into the same state, which restarts the pose. The revive state is a
    // parameter because the two sides differ in it.
    template <class Down, class Revive>
    static void Downed(Machine& m) {
        m.AddTransition<Down, HitStandin<5>>(ToEvent(5));
        m.AddTransition<Down, HitStandin<60>>(ToEvent(60));
        m.AddTransition<Down, Down>(ToEvent(71));
        m.AddTransition<Down, Revive>(ToEvent(78));
    }
    template <class GetUp>
    static void AddGetUp(Machine& m) {
        m.AddTransition<GetUp, HitStandin<0>>(ToEvent(0));
        m.AddTransition<GetUp, HitStandin<11>>(ToEvent(9));
    }
};

inline Ref<RuntimeAnimatorController> HitController() {
    // Loaded once and shared by all rigs of the process. The catalog has to be there before the
    // address can be resolved, and the wait makes the load finish before the first rig uses it.
    static Ref<RuntimeAnimatorController> controller = [] {
        CharacterController();  // the catalog
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindAHits")
            .WaitForCompletion();
    }();
    return controller;
}

// The services the hit-chain states read, reset for each test.
struct HitScene {
    Ref<GameSettingsAsset> settings;
    Ref<BattleContext> battle;

    HitScene() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // The reset comes before the services are set, since it would otherwise clear what the
        // lines below put in place.
        gstest::ResetGameState();
        // A fixed rate turns the frame limits of the tests into times: 120 frames are two seconds.
        Player::SetFrameRate(60);
        // A fixed seed makes random picks repeat, which tests that count the different animations
        // shown rely on.
        Random::InitState(61);
        settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
        GameSettingsAsset::SetInstance(settings);
        battle = GameObject::Create("HitServices")->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        // Switched on again for each test, because the setting belongs to a shared instance and a
        // test may have turned it off.
        SystemSettingsModel::Instance()->EffectsEnabled->SetValue(true);
    }
    // Empties the static settings instance, so the asset of one test is not found by the next.
    ~HitScene() { GameSettingsAsset::SetInstance({}); }
};

// A kind-A hit-chain character at x facing +x (yaw 90) or -x, life 100 of 0..100, stamina 100, a body
// gauge, a status record, a stamina regeneration and an effect anchor. The machine has run one frame: it
// stands in the idle.
struct HitRig {
    Ref<GameObject> root;
    Ref<HitKindA> character;
    Ref<StatusSetup> status;
    Ref<KindACharacterLink> link;
    Ref<CharacterParams> params;
    Ref<Animator> animator;
    Ref<RootMotionBridge> motor;
    Ref<RigidMoverBody> body;
    // Shared with the status component, so a value set here is the one the states read, and their
    // changes can be read back here.
    std::shared_ptr<LifeStat> life;
    std::shared_ptr<StaminaStat> stamina;
    // Created together with the member, before the constructor body fills it and hands it to the
    // status component.
    std::shared_ptr<CharacterStatus> record = std::make_shared<CharacterStatus>();

    explicit HitRig(float x = 0.0f, bool facingPositiveX = true, bool player = false) {
        root = GameObject::Create("Hit");
        if (player) root->set_tag(CharacterBase::kPlayerSideTag);
        root->transform()->set_position(Vector3(x, 0.0f, 0.0f));
        // Yaw 90 turns the forward axis to +x and 270 turns it to -x, so the tests can lay out
        // attacker and victim along one axis.
        root->transform()->set_rotation(Quaternion::Euler(0.0f, facingPositiveX ? 90.0f : 270.0f, 0.0f));
        // Without gravity the vertical speed changes only through the states, and a character
        // without a floor does not sink while a test runs.
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        character = root->AddComponent<HitKindA>();
        auto log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        body = root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(false);
        motor->UnlockHorizontalPosition();  // as the ground states leave it
        auto model = GameObject::Create("HitModel");
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(HitController());
        status = root->AddComponent<StatusSetup>();
        status->Owner = character;
        life = std::make_shared<LifeStat>(0, 100, 100);
        status->Status = life;
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        status->Stamina = stamina;
        status->BodyGauge = std::make_shared<BodyGaugeStat>(0, 100, 0);  // the reactions' signal fills it
        status->Trunk = std::make_shared<TrunkStat>(0, 9999, 10);  // read by the hit resolution
        // Well above zero, so a collapse does not count as one at exactly zero hit points unless a
        // test sets it so.
        record->SubParameter3 = 50.0f;
        status->StatusRecord = record;
        status->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        status->Animation = root->AddComponent<CharacterAnimation>();
        status->Animation->TargetAnimator = animator;
        auto box = GameObject::Create("HitBody");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        const auto highlight = root->AddComponent<HighlightEffect>();
        // Taken by reference so that the new profiles are stored in the status component's own
        // slots, leaving none of them empty.
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        params = root->AddComponent<CharacterParams>();
        root->AddComponent<StateFlagTimer>();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = status;
        bundle->Params = params;
        // The bundle is filled before it is handed over and both are done before the setup,
        // because the states reach motor, animator and parameters through it.
        character->Components = bundle;
        link = root->AddComponent<KindACharacterLink>();
        link->Animation = status->Animation;
        link->GateHolder = status;
        link->HitLog = log;
        link->Params = params;
        link->Highlight = highlight;
        link->MoverHolder = bundle;
        link->BodyRoot = root->transform();
        auto anchor = GameObject::Create("HitAnchor");
        anchor->transform()->SetParent(root->transform().get(), false);
        link->EffectAnchor = anchor->transform();
        // Comes last of the assembly, since building the machine needs the link and the states
        // need the components attached above.
        character->Setup(1, 1, false, false);
        // An update of zero seconds lets the animator take up its first state without advancing
        // it, so the frame that follows finds valid state info.
        animator->Update(0.0f);
        Player::Step();
    }
    ~HitRig() {
        // The root may already have been destroyed by the test. Immediate destruction keeps the
        // character from still being in the scene when a loop builds the next rig.
        if (root) Object::DestroyImmediate(root.get());
    }
    // Two copies would share one root and each would destroy it.
    HitRig(const HitRig&) = delete;
    HitRig& operator=(const HitRig&) = delete;

    KindACharacter::Machine& Machine() const { return *character->GetMachine(); }
    std::string Current() const { return *character->CurrentStateName(); }
    template <class T>
    bool In() const {
        return Machine().IsCurrentState<T>();
    }
    template <class T>
    T& State() const {
        // The cast to a reference throws if another state is current, so a wrong state ends the
        // test here instead of giving a reference to the wrong type.
        return dynamic_cast<T&>(*Machine().CurrentActionState());
    }
    // Sends the event and lets one frame take it; the event's answer.
    bool Enter(int32_t event) const {
        // The answer only tells whether the machine took the event. Tests that depend on the state
        // reached still have to check it after the frame.
        const bool accepted = Machine().SendEvent(event);
        Player::Step();
        return accepted;
    }
    // Goes through the current state, which may drop or translate the command. Enter bypasses that
    // filter and talks to the machine.
    void Command(int32_t command) const { character->ReceiveCommand(command); }
    // The last hit came from the attacker, with the hit type and push value.
    void HitBy(const HitRig& attacker, int32_t hitType = 0, float push = 0.0f) const {
        // Only records the hit and triggers no reaction. Call it before sending the event, as the
        // entered state works out sides and directions from this data.
        CharacterExtraData& extra = *character->ExtraData();
        extra.LastAttacker = Ref<CharacterBase>(attacker.character.get());
        extra.LastParamB = hitType;
        extra.LastRate = push;
    }
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }
    bool Playing(int index) const { return AnimationStateNames::IsState(Info(), index); }
    // The index of the animation the animator plays or fades to, -1 for none of the table.
    int32_t Shown() const {
        // The target of a running cross-fade is looked at first, because the current state is
        // still the old animation until the fade has finished.
        const AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
        for (int32_t i = 0; i < 164; ++i)
            if (AnimationStateNames::IsState(next, i)) return i;
        // Reached when no fade to a known entry is running, so what is left is the animation being
        // played.
        for (int32_t i = 0; i < 164; ++i)
            if (Playing(i)) return i;
        return -1;
    }
    // Frames until the animator plays the entry at the normalized time (at most 10 s).
    bool StepTo(int index, float time) const {
        // The time is checked together with the entry, so the progress of a previous animation
        // cannot satisfy it. False means that the limit ran out first.
        return Player::RunUntil([&] { return Playing(index) && Info().normalizedTime() >= time; }, 600);
    }
    void Ground(bool grounded) const {
        // Writes into the probe's current hit by reference. Both flags change together, so the
        // ground is either present and walkable or not there at all.
        auto& hit = root->GetComponent<FootingProbe>()->Current();
        hit.SetHasGround(grounded);
        hit.SetIsWalkable(grounded);
    }
    Vector3 Velocity() const { return root->GetComponent<Rigidbody>()->velocity(); }
    // Read from the physics body, the same source as the velocity, and not from the transform.
    float Yaw() const { return root->GetComponent<Rigidbody>()->rotation().eulerAngles().y; }
};

}  // namespace kindatest
