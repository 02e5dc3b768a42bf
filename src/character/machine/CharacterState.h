#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/CharacterEvent.h"
#include "character/machine/CharacterStateMachine.h"
#include "character/machine/CharacterStateSupport.h"
#include "character/animation/CueListeners.h"
#include "character/status/StatusSetup.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "character/hits/HitResolution.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/hits/IHitListener.h"
#include "character/modules/IStateModule.h"
#include "character/modules/StateModuleHooks.h"
#include "foundation/hooks/EventPlayback.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The base of every action state of a character kind (TOwner, an FsmCharacter): a state of the
// character's machine with a constant id (also the event that leads into it) and a list of state
// modules. Every hook first runs the matching operation of each module, in array order, then the
// state's own virtual hook (a module's operation that is StateModule's empty body is skipped, see
// StateModuleHook). Derived states override the hooks, never the dispatchers.
//
// The relay: the dispatchers RaiseRelayEvent1-4 and RaiseRelayTick1-2 are the six listeners of the
// owner's animation-event hub (GroundSurfaceEffects); the cue records come as a std::shared_ptr in a
// std::any, passed on as they are. List 1 carries the hit cues (OnRelayEvent1), 2
// the effect cues, 3 the sound cues, 4 the value cues (OnRelayEvent4, which plays the cue as a
// character sound unless overridden), 5 and 6 the two signals (OnRelayTick1, OnRelayTick2). Hits the
// character's HitTargetLog accepts reach the state's hit listener (IHitListener::OnHitReceived, the
// seventh interface), which runs RaiseRelayEvent5: module operation 14, then the hook OnHitReceived.
template <class TOwner>
class CharacterState : public CharacterStateMachine<TOwner, CharacterEvent>::State,
                       public IHitCueListener,
                       public IEffectCueListener,
                       public ISoundCueListener,
                       public IValueCueListener,
                       public ISignalAListener,
                       public ISignalBListener {
public:
    using MachineType = CharacterStateMachine<TOwner, CharacterEvent>;
    using Modules = std::vector<std::unique_ptr<IStateModule>>;

    CharacterState() = default;
    CharacterState(const CharacterState&) = delete;
    CharacterState& operator=(const CharacterState&) = delete;

    // The state's id; each state class returns its constant.
    virtual int32_t StateId() const = 0;

    // --- The machine's hooks ----------------------------------------------------------------------
    void Initialize() override {
        Modules created;
        CreateModules(created);
        std::vector<StateModuleHooks> hooks;
        hooks.reserve(created.size());
        StateModuleHooks any = 0;
        for (const auto& module : created) {
            hooks.push_back(StateModuleHook::Of(module.get()));
            any |= hooks.back();
        }
        modules_ = std::move(created);
        moduleHooks_ = std::move(hooks);
        hooks_ = any;
        animatorStateTaken_ = (hooks_ & StateModuleHook::Bit(13)) != 0 || !KeepsEmptyAnimatorStateHook();
    }

    void Enter() override {
        TOwner& owner = this->Owner();
        GroundSurfaceEffects& relay = Relay(owner);
        relay.AddListener(static_cast<IHitCueListener*>(this));
        relay.AddListener(static_cast<IEffectCueListener*>(this));
        relay.AddListener(static_cast<ISoundCueListener*>(this));
        relay.AddListener(static_cast<IValueCueListener*>(this));
        relay.AddListener(static_cast<ISignalAListener*>(this));
        relay.AddListener(static_cast<ISignalBListener*>(this));
        if (const engine::Ref<HitTargetLog> log = owner.HitLog()) log->AddListener(&hitListener_);
        RaiseEnter();
        PassAnimatorState(owner);
    }

    void Update() override {
        TOwner& owner = this->Owner();
        const int32_t id = owner.CurrentStateId();
        if (id == owner.LastSeenStateId()) RaiseStateContinued();
        RaiseUpdate();
        owner.SetLastSeenStateId(id);
        PassAnimatorState(owner);
    }

    void Exit() override {
        TOwner& owner = this->Owner();
        GroundSurfaceEffects& relay = Relay(owner);
        relay.RemoveListener(static_cast<IHitCueListener*>(this));
        relay.RemoveListener(static_cast<IEffectCueListener*>(this));
        relay.RemoveListener(static_cast<ISoundCueListener*>(this));
        relay.RemoveListener(static_cast<IValueCueListener*>(this));
        relay.RemoveListener(static_cast<ISignalAListener*>(this));
        relay.RemoveListener(static_cast<ISignalBListener*>(this));
        if (const engine::Ref<HitTargetLog> log = owner.HitLog()) log->RemoveListener(&hitListener_);
        RaiseExit();
        owner.SetPreviousStateId(StateId());
    }

    // --- Entries from the owner's machine ---------------------------------------------------------
    // RaiseNewCommand when the command is not the owner's current state id; RaiseCommand always.
    void OnCommand(int32_t command) {
        if (command != this->Owner().CurrentStateId()) RaiseNewCommand(command);
        RaiseCommand(command);
    }
    void OnMoveInput(const engine::Vector2& input) {
        ForEachModule(2, [&](IStateModule& module) { module.OnMoveInput(input); });
        HandleMoveInput(input);
    }

    // --- Dispatchers ------------------------------------------------------------------------------
    void RaiseNewCommand(int32_t command) {
        ForEachModule(0, [&](IStateModule& module) { module.OnNewCommand(command); });
        OnNewCommand(command);
    }
    void RaiseCommand(int32_t command) {
        ForEachModule(1, [&](IStateModule& module) { module.OnCommand(command); });
        HandleCommand(command);
    }
    void RaiseStateContinued() {
        ForEachModule(3, [&](IStateModule& module) { module.OnStateContinued(); });
        OnStateContinued();
    }
    void RaiseAnimatorState(const engine::AnimatorStateInfo& info) {
        ForEachModule(13, [&](IStateModule& module) { module.OnAnimatorState(info); });
        OnAnimatorState(info);
    }
    void RaiseEnter() {
        ForEachModule(4, [&](IStateModule& module) { module.OnEnter(); });
        OnEnter();
    }
    void RaiseUpdate() {
        ForEachModule(5, [&](IStateModule& module) { module.OnUpdate(); });
        OnUpdate();
    }
    void RaiseExit() {
        ForEachModule(6, [&](IStateModule& module) { module.OnExit(); });
        OnExit();
    }
    void RaiseRelayEvent1(const std::any& payload) final {
        ForEachModule(7, [&](IStateModule& module) { module.OnRelayEvent1(payload); });
        OnRelayEvent1(payload);
    }
    void RaiseRelayEvent2(const std::any& payload) final {
        ForEachModule(8, [&](IStateModule& module) { module.OnRelayEvent2(payload); });
        OnRelayEvent2(payload);
    }
    void RaiseRelayEvent3(const std::any& payload) final {
        ForEachModule(9, [&](IStateModule& module) { module.OnRelayEvent3(payload); });
        OnRelayEvent3(payload);
    }
    void RaiseRelayEvent4(const std::any& payload) final {
        ForEachModule(10, [&](IStateModule& module) { module.OnRelayEvent4(payload); });
        OnRelayEvent4(payload);
    }
    void RaiseRelayTick1() final {
        ForEachModule(11, [&](IStateModule& module) { module.OnRelayTick1(); });
        OnRelayTick1();
    }
    void RaiseRelayTick2() final {
        ForEachModule(12, [&](IStateModule& module) { module.OnRelayTick2(); });
        OnRelayTick2();
    }
    // The modules get the attack wrapped in a std::any (made only when a module takes it), the hook
    // the attack itself.
    void RaiseRelayEvent5(const std::shared_ptr<AttackSpec>& attack) {
        if (hooks_ & StateModuleHook::Bit(14)) {
            const std::any payload = attack;
            ForEachModule(14, [&](IStateModule& module) { module.OnRelayEvent5(payload); });
        }
        OnHitReceived(attack);
    }
    void RaiseRelayEvent6(const std::any& payload) {
        ForEachModule(15, [&](IStateModule& module) { module.OnRelayEvent6(payload); });
        OnRelayEvent6(payload);
    }

    // The listener the state registers with its owner's HitTargetLog while it is current.
    IHitListener& HitListener() { return hitListener_; }

    // The state's modules (never null after Initialize; empty when it has none).
    std::span<const std::unique_ptr<IStateModule>> GetModules() const { return modules_; }
    float FrontThreshold() const { return frontThreshold_; }

    // --- Shared operations ------------------------------------------------------------------------
    bool IsHitFromFront(const AttackSpec& hit) const {
        return CharacterStateSupport::IsHitFromFront(this->Owner(), hit);
    }
    void TurnTowardAsync(const CharacterBase& target) { CharacterStateSupport::TurnTowardAsync(this->Owner(), target); }
    bool IsPointFromFront(const engine::Transform& other) const {
        return CharacterStateSupport::IsPointFromFront(this->Owner(), other.position(),
                                                       CharacterStateSupport::FrontThreshold);
    }
    bool IsHitObjectFromFront(IHitTarget* hitObject) const {
        return CharacterStateSupport::IsHitObjectFromFront(this->Owner(), hitObject, frontThreshold_);
    }
    void PlayDirectionalEffect(const engine::Component& source) {
        CharacterStateSupport::PlayDirectionalEffect(this->Owner(), source);
    }
    bool PlayCharacterSound(int64_t bodyId, std::string_view part1, std::string_view part2, int32_t volumePercent,
                            float ratio) {
        return CharacterStateSupport::PlayCharacterSound(this->Owner(), bodyId, part1, part2, volumePercent, ratio);
    }
    bool PlayCharacterSoundKey(int64_t bodyId, std::string_view key, int32_t volumePercent, float ratio) {
        return CharacterStateSupport::PlayCharacterSoundKey(this->Owner(), bodyId, key, volumePercent, ratio);
    }
    void PlayRandomCharacterSound(int64_t bodyId, std::span<const std::string> keys) {
        CharacterStateSupport::PlayRandomCharacterSound(this->Owner(), bodyId, keys);
    }
    void PlaySoundCue(const EventRecordD& cue) { CharacterStateSupport::PlaySoundCue(this->Owner(), cue); }
    // Send 47, 49 or 52 to this state's machine for a hit from the front, else 48, 50 or 53.
    void SendHitReaction47(const AttackSpec& hit) { SendFrontOrBack(hit, 47); }
    void SendHitReaction49(const AttackSpec& hit) { SendFrontOrBack(hit, 49); }
    void SendHitReaction52(const AttackSpec& hit) { SendFrontOrBack(hit, 52); }
    // The common resolution of a received hit (HitResolution): nothing while an event script plays;
    // otherwise the hit becomes the owner's last attack and is resolved on the owner, its reaction
    // events going to this state's machine.
    void ResolveHit(const std::shared_ptr<AttackSpec>& hit) {
        if (EventPlayback::IsPlaying()) return;
        if (!hit) throw engine::NullReferenceException("There is no hit to resolve.");
        TOwner& owner = this->Owner();
        owner.LastAttack = hit;
        HitResolution::Hooks hooks;
        hooks.Send = [this](int32_t event) { this->Machine().SendEvent(ToEvent(event)); };
        hooks.SetAllowRetransition = [this](bool allow) { this->Machine().SetAllowRetransition(allow); };
        hooks.ApplyDamage = [this](const AttackSpec& attack) { return ApplyDamage(attack); };
        hooks.HitFeedback = [this](const std::shared_ptr<AttackSpec>& attack) {
            this->Owner().PlayHitFeedback(attack, false);
        };
        HitResolution::Resolve(owner, hit, hooks);
    }
    // See CharacterStateSupport::ApplyDamage; the reaction goes to this state's machine. Callers
    // allow retransition around it so that the reaction replaces a pending transition.
    bool ApplyDamage(const AttackSpec& hit) {
        return CharacterStateSupport::ApplyDamage(this->Owner(), hit,
                                                  [this](int32_t event) { this->Machine().SendEvent(ToEvent(event)); });
    }

protected:
    // Fills the state's modules; the default leaves them empty.
    virtual void CreateModules(Modules& /*modules*/) {}

    // --- Hooks, each after the modules; all do nothing by default ---------------------------------
    virtual void OnNewCommand(int32_t /*command*/) {}
    virtual void HandleCommand(int32_t /*command*/) {}
    virtual void HandleMoveInput(const engine::Vector2& /*input*/) {}
    virtual void OnStateContinued() {}
    virtual void OnAnimatorState(const engine::AnimatorStateInfo& /*info*/) {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnRelayEvent1(const std::any& /*payload*/) {}
    virtual void OnRelayEvent2(const std::any& /*payload*/) {}
    virtual void OnRelayEvent3(const std::any& /*payload*/) {}
    // Plays the value cue (a std::shared_ptr<EventRecordD>) as a character sound.
    virtual void OnRelayEvent4(const std::any& payload) {
        if (const auto* cue = std::any_cast<std::shared_ptr<EventRecordD>>(&payload); cue && *cue) PlaySoundCue(**cue);
    }
    virtual void OnRelayTick1() {}
    virtual void OnRelayTick2() {}
    // The hit hook (order 24): hit-taking states pass the attack on to the hit resolution.
    virtual void OnHitReceived(const std::shared_ptr<AttackSpec>& /*attack*/) {}
    virtual void OnRelayEvent6(const std::any& /*payload*/) {}

    // Derived constructors may change it; cos(pi/4) by default.
    float frontThreshold_ = CharacterStateSupport::FrontThreshold;

private:
    // Hands the hits the owner's log accepts to RaiseRelayEvent5 (the state's own hit hook keeps the
    // name OnHitReceived, which the listener's method has too).
    class HitRelay final : public IHitListener {
    public:
        explicit HitRelay(CharacterState& state) : state_(state) {}
        void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { state_.RaiseRelayEvent5(attack); }

    private:
        CharacterState& state_;
    };

    // RaiseAnimatorState with the animator's current state. When neither a module nor the state
    // takes it, the state is not worked out: only the reads that can fail or log are made (the
    // same null accesses, and the animator's warning for a controller without layers).
    void PassAnimatorState(TOwner& owner) {
        CharacterAnimation& animation = Animation(owner);
        if (animatorStateTaken_) {
            RaiseAnimatorState(animation.GetCurrentStateInfo());
            return;
        }
        const engine::Animator& animator = *animation.TargetAnimator;
        if (animator.layerCount() == 0) (void)animator.GetCurrentAnimatorStateInfo(0);
    }
    // The state's OnAnimatorState is the empty one of this class.
    bool KeepsEmptyAnimatorStateHook() const {
        struct Probe final : CharacterState {
            int32_t StateId() const override { return -1; }
        };
        static const Probe probe{};
        return StateModuleHook::SameEntry<CharacterState>(*this, probe, &CharacterState::OnAnimatorState);
    }

    static GroundSurfaceEffects& Relay(TOwner& owner) {
        GroundSurfaceEffects* relay = owner.EventRelay().get();
        if (!relay) throw engine::NullReferenceException("The character has no event relay.");
        return *relay;
    }
    static CharacterAnimation& Animation(TOwner& owner) {
        CharacterAnimation* animation = owner.Parameters().Animation.get();
        if (!animation) throw engine::NullReferenceException("The character has no animation component.");
        return *animation;
    }
    void SendFrontOrBack(const AttackSpec& hit, int32_t front) {
        this->Machine().SendEvent(ToEvent(IsHitFromFront(hit) ? front : front + 1));
    }

    // Operation (IStateModule's number) of every module, in array order, that has a body for it; a
    // module whose operation is StateModule's empty one is skipped, as its call would do nothing.
    template <class Call>
    void ForEachModule(int operation, Call&& call) {
        const StateModuleHooks bit = StateModuleHook::Bit(operation);
        if (!(hooks_ & bit)) return;
        for (size_t i = 0; i < modules_.size(); ++i)
            if (moduleHooks_[i] & bit) call(*modules_[i]);
    }

    Modules modules_;
    // Per module the operations its class has a body for, and all of them together.
    std::vector<StateModuleHooks> moduleHooks_;
    StateModuleHooks hooks_ = 0;
    // A module or the state's own hook takes the animator state (until Initialize: assumed).
    bool animatorStateTaken_ = true;
    HitRelay hitListener_{*this};
};

}  // namespace orvane
