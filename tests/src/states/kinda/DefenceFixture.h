/*
 * Sets up what tests of the defence states need and gives them short ways to drive and inspect a
 * character. A DefenceScene comes first, because it resets the global services and sets the frame
 * rate; each DefenceRig then wires a character, runs its setup and steps one frame. Tests send
 * events through Enter, or build an attack from one rig with MakeHit and hand it to another with
 * Deliver, then read the state, animation, velocity or yaw from the rig. The animator controller
 * is shared by all rigs, while stats, parameters and components belong to the single rig.
 */
#pragma once
// Two kind-A characters on the defence animator, each with a machine of the defence states alone
// (the ground states are stand-in states of their ids), the settings, timers, soul and battle the
// defence states read.
#include "KindAFixture.h"

#include "character/animation/AnimationStateNames.h"
#include "gameplay/GameLayers.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup2.h"
#include "masterdata/tables/WeaponData.h"
#include "src/masterdata/tables10/Fixture.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/character/CurveMath.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "presentation/time/TimerManager.h"
#include "states/kinda/defence/ActionState14_01.h"
#include "states/kinda/defence/KindABackRollAltState.h"
#include "states/kinda/defence/KindADodgeEndState.h"
#include "states/kinda/defence/KindADodgeRouterState.h"
#include "states/kinda/defence/KindAFinishingBlowState.h"
#include "states/kinda/defence/KindAGuardCounterState.h"
#include "states/kinda/defence/KindAGuardHitState.h"
#include "states/kinda/defence/KindAGuardRecordState.h"
#include "states/kinda/defence/KindAGuardState.h"
#include "states/kinda/defence/KindAParryState.h"
#include "states/kinda/defence/KindARollAltState.h"
#include "states/kinda/defence/KindARollState.h"
#include "states/kinda/defence/KindAStaggerState.h"

#include "support/GameStateFixture.h"

#include "engine/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kindatest {

// A stand-in state of the id: move (1), rest idle (9), hit reactions (42, 43), the timed sequence
// (46), an attack (17).
template <int32_t Id>
class Standin : public KindAStateOf<Id> {};
// The idle, of the game's idle's id (9), passes every command on as the event of that number.
class DefenceIdle : public KindAStateOf<9> {
protected:
    // Commands and events share their numbers, so a command 13 given in the idle takes the same
    // transition as sending event 13 directly.
    void HandleCommand(int32_t command) override { Machine().SendEvent(ToEvent(command)); }
};

// Fixture-only events into the states no table of the game reaches.
constexpr int32_t ParryEvent = 80;
// These numbers must stay clear of the event numbers used in the table below, the highest of which
// is 68; a shared number would give the idle two targets for one event.
constexpr int32_t BackRollAltEvent = 81;
constexpr int32_t RollAltEvent = 82;
constexpr int32_t RouterEvent = 83;
constexpr int32_t GuardRecordEvent = 84;

// A kind-A character whose machine holds the defence states and stand-ins.
class DefenceKindA : public TestKindA {
protected:
    // States are not registered separately, so a new one has to be named in a transition here. An
    // event without a transition from the current state leads nowhere, and tests can check such
    // refusals through the answer of Enter.
    void BuildStateMachine(Machine& m, bool) override {
        // A link that is already set is kept; otherwise it is looked up on the same object, so the
        // component has to be added before Setup builds the machine.
        if (!Link) Link = GetComponent<KindACharacterLink>();
        BindMachineHooks(m);
        m.AddTransition<DefenceIdle, KindARollState>(ToEvent(13));
        m.AddTransition<DefenceIdle, ActionState14_01>(ToEvent(14));
        m.AddTransition<DefenceIdle, KindAGuardCounterState>(ToEvent(63));
        m.AddTransition<DefenceIdle, KindAGuardState>(ToEvent(64));
        m.AddTransition<DefenceIdle, KindAGuardHitState>(ToEvent(66));
        m.AddTransition<DefenceIdle, KindAStaggerState>(ToEvent(67));
        m.AddTransition<DefenceIdle, KindAFinishingBlowState>(ToEvent(68));
        m.AddTransition<DefenceIdle, KindAParryState>(ToEvent(ParryEvent));
        m.AddTransition<DefenceIdle, KindABackRollAltState>(ToEvent(BackRollAltEvent));
        m.AddTransition<DefenceIdle, KindARollAltState>(ToEvent(RollAltEvent));
        m.AddTransition<DefenceIdle, KindADodgeRouterState>(ToEvent(RouterEvent));
        m.AddTransition<DefenceIdle, KindAGuardRecordState>(ToEvent(GuardRecordEvent));
        m.AddTransition<KindAGuardRecordState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindAGuardRecordState, KindAGuardState>(ToEvent(64));
        m.AddTransition<DefenceIdle, Standin<26>>(ToEvent(26));
        m.AddTransition<DefenceIdle, Standin<27>>(ToEvent(27));
        m.AddTransition<DefenceIdle, Standin<28>>(ToEvent(28));
        // Both rolls share one set of exits, so the two cannot drift apart.
        Rolls<KindARollState>(m);
        Rolls<ActionState14_01>(m);
        // A roll does not return to the idle directly: event 0 takes it to the dodge end, and only
        // a second event 0 from there reaches the idle.
        m.AddTransition<KindADodgeEndState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindADodgeEndState, KindAGuardState>(ToEvent(64));
        m.AddTransition<KindAGuardState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindAGuardState, KindARollState>(ToEvent(13));
        m.AddTransition<KindAGuardState, ActionState14_01>(ToEvent(14));
        m.AddTransition<KindAGuardState, Standin<46>>(ToEvent(46));
        m.AddTransition<KindAGuardState, KindAGuardHitState>(ToEvent(66));
        m.AddTransition<KindAGuardState, KindAFinishingBlowState>(ToEvent(68));
        m.AddTransition<KindAGuardHitState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindAGuardHitState, Standin<46>>(ToEvent(46));
        m.AddTransition<KindAGuardHitState, KindAGuardState>(ToEvent(64));
        // A hit taken while still reacting to a blocked one enters the same state again.
        m.AddTransition<KindAGuardHitState, KindAGuardHitState>(ToEvent(66));
        m.AddTransition<KindAGuardHitState, KindAFinishingBlowState>(ToEvent(68));
        m.AddTransition<KindAGuardCounterState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindAGuardCounterState, KindAGuardState>(ToEvent(64));
        m.AddTransition<KindAStaggerState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindAStaggerState, KindAGuardState>(ToEvent(64));
        m.AddTransition<KindAFinishingBlowState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindAFinishingBlowState, KindAStaggerState>(ToEvent(67));
        m.AddTransition<KindAParryState, DefenceIdle>(ToEvent(0));
        // For the parry, event 64 leads back into the parry itself, while for the other states
        // with that event it leads to the guard.
        m.AddTransition<KindAParryState, KindAParryState>(ToEvent(64));
        m.AddTransition<KindABackRollAltState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindARollAltState, DefenceIdle>(ToEvent(0));
        // Standin<9> and DefenceIdle have the same id but are different types, so a test can tell
        // whether the router left by event 9 or by event 0; comparing ids would not show it.
        m.AddTransition<KindADodgeRouterState, Standin<9>>(ToEvent(9));
        m.AddTransition<KindADodgeRouterState, DefenceIdle>(ToEvent(0));
        m.AddTransition<KindADodgeRouterState, Standin<1>>(ToEvent(1));
        m.AddTransition<Standin<46>, DefenceIdle>(ToEvent(0));
        // The hit reactions can interrupt any state, so they need no line per source state.
        m.AddAnyTransition<Standin<42>>(ToEvent(42));
        m.AddAnyTransition<Standin<43>>(ToEvent(43));
        // Comes after the last transition, so the whole table is in place when the states are
        // initialised, and before the start state is chosen.
        m.InitializeStates();
        m.SetStartState<DefenceIdle>();
    }

private:
    template <class Roll>
    static void Rolls(Machine& m) {
        // Rolls chain freely: event 13 during ActionState14_01 starts KindARollState, and event 13
        // during KindARollState starts it afresh.
        m.AddTransition<Roll, KindADodgeEndState>(ToEvent(0));
        m.AddTransition<Roll, KindARollState>(ToEvent(13));
        m.AddTransition<Roll, ActionState14_01>(ToEvent(14));
        m.AddTransition<Roll, Standin<17>>(ToEvent(17));
        m.AddTransition<Roll, Standin<22>>(ToEvent(22));
    }
};

inline Ref<RuntimeAnimatorController> DefenceController() {
    // Loaded on the first call and kept until the process ends. Every rig shares this one object,
    // so a change made to it in one test would carry over to the next.
    static const Ref<RuntimeAnimatorController> controller = LoadController("Animators/KindADefence");
    return controller;
}

// The services the defence states read, reset for each test.
struct DefenceScene {
    Ref<GameSettingsAsset> settings;
    Ref<StatusSetup2> soul;
    Ref<BattleContext> battle;
    std::shared_ptr<TimerManager> timers = std::make_shared<TimerManager>();

    DefenceScene() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // The reset has to come before the services are registered below, or it could undo them.
        gstest::ResetGameState();
        // A fixed rate makes frame counts stand for time: one step is 1/60 s, so a wait of 0.5 s
        // is 30 steps.
        Player::SetFrameRate(60);
        settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
        // Three different values, so a result computed from them shows which one was used.
        settings->SetOffsetA(1.0f);
        settings->SetOffsetB(2.0f);
        settings->SetScale(8.0f);
        GameSettingsAsset::SetInstance(settings);
        GlobalGameState::SetTimers(timers);
        auto services = GameObject::Create("DefenceServices");
        soul = services->AddComponent<StatusSetup2>();
        soul->set_enabled(false);  // registered as it is, without the level tables its start reads
        // 30 differs from the 10 that each rig's own status carries, so a damage figure shows
        // whose strength went into it.
        soul->Strength = std::make_shared<StrengthStat>(0, 9999, 30);
        GlobalGameState::SetStatusSetup(soul);
        battle = services->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        GlobalGameState::SetBattleOverrides(nullptr);
    }
    // Takes down the timer manager and the settings, which this scene created, so that a following
    // test cannot pick them up by accident.
    ~DefenceScene() {
        GlobalGameState::SetTimers(nullptr);
        GameSettingsAsset::SetInstance({});
    }
};

// A kind-A defence character at x facing +x (yaw 90) or -x, with life and stamina 100, defence 10, attack
// strength 10, a stamina regeneration, a capsule of radius 0.5, height 2 and centre (0, 1, 0) on
// its body object, an effect anchor and a body root. The machine has run one frame: it stands in
// the stand-in idle.
struct DefenceRig {
    Ref<GameObject> root;
    Ref<DefenceKindA> character;
    Ref<StatusSetup> status;
    Ref<KindACharacterLink> link;
    Ref<CharacterParams> params;
    Ref<Animator> animator;
    Ref<RootMotionBridge> motor;
    Ref<RigidMoverBody> body;
    Ref<CapsuleCollider> capsule;
    Ref<StateFlagTimer> regen;
    std::shared_ptr<StaminaStat> stamina;

    // The callback runs once everything is wired but before Setup, for changes that must be in
    // place when the machine is built and the first state is entered.
    explicit DefenceRig(float x = 0.0f, bool facingPositiveX = true, bool player = false,
                        const std::function<void(DefenceRig&)>& beforeSetup = nullptr) {
        root = GameObject::Create("Defence");
        // Set before the character component is added, so code that reads the tag then or during
        // Setup already finds it.
        if (player) root->set_tag(CharacterBase::kPlayerSideTag);
        root->transform()->set_position(Vector3(x, 0.0f, 0.0f));
        // At yaw 0 a character faces +z; a turn of 90 degrees brings that to +x and 270 to -x. Two
        // rigs with opposite flags can therefore face each other along the x axis.
        root->transform()->set_rotation(Quaternion::Euler(0.0f, facingPositiveX ? 90.0f : 270.0f, 0.0f));
        // The rig has no floor, so with gravity on the body would fall while frames are stepped.
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        character = root->AddComponent<DefenceKindA>();
        auto log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        body = root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        // Disabled, so its own frame updates do not run; states can still call its methods
        // directly.
        motor->set_enabled(false);
        motor->UnlockHorizontalPosition();  // as the ground states leave it
        auto model = GameObject::Create("DefenceModel");
        // Passing false keeps the local transform, so the model sits exactly at the root with the
        // root's rotation instead of staying turned to the world axes.
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(DefenceController());
        status = root->AddComponent<StatusSetup>();
        status->Owner = character;
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        // The same object as the rig's own field, so draining stamina through the rig is what the
        // states see.
        status->Stamina = stamina;
        status->Trunk = std::make_shared<TrunkStat>(0, 9999, 10);
        status->Strength = std::make_shared<StrengthStat>(0, 9999, 10);
        status->Status = std::make_shared<LifeStat>(0, 100, 100);  // read by the hit resolution
        // Placed on the model because animation events are delivered to components on the
        // animator's own object, not to its parent.
        status->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        status->Animation = root->AddComponent<CharacterAnimation>();
        status->Animation->TargetAnimator = animator;
        auto box = GameObject::Create("DefenceBody");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        capsule = box->AddComponent<CapsuleCollider>();
        capsule->set_radius(0.5f);
        capsule->set_height(2.0f);
        // With height 2 and centre 1 the capsule spans y 0 to 2, standing on the root's origin.
        // Its radius of 0.5 means that two rigs closer than 1 along x overlap.
        capsule->set_center(Vector3(0.0f, 1.0f, 0.0f));
        const auto highlight = root->AddComponent<HighlightEffect>();
        // The loop variable must be a reference, or the new profiles would go into copies and
        // leave the array empty.
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        params = root->AddComponent<CharacterParams>();
        params->DefendCost = 20;
        params->GuardCost = 5;
        masterdata::WeaponDataT weapon;  // the guard's lasting cost is the row's float
        weapon.Id = 1, weapon.Param23 = 0.25f;
        params->SetWeaponRow(t10::Rows<WeaponData>({weapon}).front());
        // The dodge, back dodge and lunge speeds are 8, 6 and 10, so a measured velocity tells
        // which of them a state applied.
        params->DodgeSpeed = 8.0f;
        params->BackDodgeSpeed = 6.0f;
        params->ParryAnimSpeed = 1.5f;
        params->FinisherLungeSpeed = 10.0f;
        params->Level = 3;
        regen = root->AddComponent<StateFlagTimer>();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = status;
        bundle->Params = params;
        // The character and the link hold the same bundle, so replacing a part in it reaches both.
        character->Components = bundle;
        // Its fields are filled by hand before Setup, since the machine built there hands this
        // link to the states.
        link = root->AddComponent<KindACharacterLink>();
        link->Animation = status->Animation;
        link->GateHolder = status;
        link->HitLog = log;
        link->Params = params;
        link->Highlight = highlight;
        link->MoverHolder = bundle;
        link->BodyCollider = capsule;
        link->BodyRoot = root->transform();
        auto anchor = GameObject::Create("DefenceAnchor");
        anchor->transform()->SetParent(root->transform().get(), false);
        link->EffectAnchor = anchor->transform();
        link->StaminaRegen = regen;
        if (beforeSetup) beforeSetup(*this);
        character->Setup(1, 1, false, false);
        // An update of zero length evaluates the animator without moving time on, so its current
        // state can be read before the first frame.
        animator->Update(0.0f);
        Player::Step();
    }
    // A test may already have destroyed the root, hence the check. DestroyImmediate removes the
    // object and its children at once and not at the end of a frame, so a rig made right
    // afterwards does not meet it.
    ~DefenceRig() {
        if (root) Object::DestroyImmediate(root.get());
    }
    // A copy would refer to the same root, and whichever rig ended first would destroy it under
    // the other.
    DefenceRig(const DefenceRig&) = delete;
    DefenceRig& operator=(const DefenceRig&) = delete;

    KindACharacter::Machine& Machine() const { return *character->GetMachine(); }
    std::string Current() const { return *character->CurrentStateName(); }
    template <class T>
    bool In() const {
        return Machine().IsCurrentState<T>();
    }
    template <class T>
    T& State() const {
        // The cast to a reference throws std::bad_cast when another state is current, so a wrong
        // state ends the test instead of being read as the wrong type.
        return dynamic_cast<T&>(*Machine().CurrentActionState());
    }
    // Sends the event and lets one frame take it; the event's answer.
    bool Enter(int32_t event) const {
        // The frame is stepped even when the event is refused, so time moves on by one frame in
        // either case.
        const bool accepted = Machine().SendEvent(event);
        Player::Step();
        return accepted;
    }
    // The animator's current state on layer 0.
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }
    bool Playing(int index) const { return AnimationStateNames::IsState(Info(), index); }
    // Frames until the animator plays the entry at the normalized time (at most 10 s).
    bool StepTo(int index, float time) const {
        // Both conditions must hold in the same frame, as the previous animation's time would
        // otherwise count. A time of 0.5 means halfway through. The bound is 600 frames at 60 per
        // second, after which the answer is false.
        return Player::RunUntil([&] { return Playing(index) && Info().normalizedTime() >= time; }, 600);
    }
    Vector3 Velocity() const { return root->GetComponent<Rigidbody>()->velocity(); }
    // The body's yaw (the rigid body turns the character).
    float Yaw() const { return root->GetComponent<Rigidbody>()->rotation().eulerAngles().y; }
};

// A hit by the attacker on the target, from a definition with the given flags.
struct HitDef {
    bool parryable = false;
    bool piercing = false;
    bool noticeOff = false;
    float multiplier = 1.0f;
};
inline std::shared_ptr<AttackSpec> MakeHit(const DefenceRig& attacker, const HitDef& def, int32_t power = 10,
                                           int32_t attackKind = 0, int32_t hitKind = 0) {
    // Each call makes its own definition, so changing one hit does not affect another.
    auto cue = std::make_shared<HitDefinition>();
    cue->Flag8 = def.parryable;
    cue->Flag25 = def.piercing;
    cue->Flag26 = def.noticeOff;
    cue->Amount = def.multiplier;
    cue->Int6 = attackKind;
    // The attacker's character is passed as the source, so a state can tell who struck. The power
    // is given separately from the multiplier, which travels inside the definition.
    return std::make_shared<AttackSpec>(cue, hitKind, power, 1.0f, Ref<CharacterBase>(attacker.character.get()),
                                        nullptr);
}
// Hands the hit to the target's current state.
inline void Deliver(const DefenceRig& target, const std::shared_ptr<AttackSpec>& hit) {
    target.character->LastAttack = hit;  // as the hit log records it before its listeners hear of it
    // Goes straight to the current state without colliders or overlap checks, so the distance
    // between the rigs does not decide whether the hit arrives. No frame is stepped here; a test
    // that expects a change of state steps one itself.
    target.Machine().CurrentActionState()->RaiseRelayEvent5(hit);
}

}  // namespace kindatest
