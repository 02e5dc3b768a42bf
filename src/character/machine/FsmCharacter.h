#pragma once

#include "character/machine/ActionStateMachine.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/machine/CharacterState.h"
#include "character/utilities/CharacterUtil.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/status/StatusSetup.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/scene/ICameraService.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/hooks/IEventPlayer.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/time/WorldPauseController.h"
#include "rendering/highlight/HighlightEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "rx/ObservableTriggers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The character class between CharacterBase and the character kinds (TSelf is the kind itself): it
// owns the character's action-state machine, builds it from the kind's transition table, ticks it
// every frame with a fall recovery, turns commands and move input into machine calls, keeps the
// character's highlight profile, plays hit feedback and counts special-skill uses of the player's
// character.
template <class TSelf>
class FsmCharacter : public CharacterBase {
public:
    using State = CharacterState<TSelf>;
    using Machine = ActionStateMachine<TSelf, CharacterState<TSelf>>;

    // Rumble of a hit by the player's side on a shaking hit.
    static constexpr float HitRumbleLow = 6.0f;
    static constexpr float HitRumbleHigh = 6.0f;
    static constexpr float HitRumbleSeconds = 0.4f;
    // Below this world y the per-frame update puts the character back.
    static constexpr float FallLimit = -10.0f;

    FsmCharacter() = default;

    // --- Set-up -----------------------------------------------------------------------------------
    // Stores the kind and variant, creates the machine, fills the unset parts of the component bundle
    // from the character's own components, lets the kind build the machine, takes the event
    // relay from the parameter component, registers the pause listener, mirrors the body collider of
    // a character not facing +x and starts the special-skill use count.
    void Setup(int32_t kind, int32_t variant, bool setupFlag, bool option) {
        useCount_ = FsmCharacterRoutines::SpecialSkillRecord(engine::Ref<CharacterBase>(this));
        KindCode = kind;
        SetConfigNumber(variant);
        machine_ = std::make_unique<Machine>(&GetMachineOwner());
        const engine::Ref<StatusSetup> parameters = GetComponent<StatusSetup>();
        if (!parameters) throw engine::NullReferenceException("The character has no parameter component.");
        FsmCharacterRoutines::FillComponentBundle(*this, parameters);
        eventRelay_ = parameters->EventRelay;
        BuildStateMachine(*machine_, option);
        setupDone_ = setupFlag;
        GlobalGameState::GetWorldPause();
        if (!pauseListener_) pauseListener_ = std::make_shared<const std::function<void()>>([this] { OnPauseChanged(); });
        auto& listeners = GlobalGameState::WorldPause()->FrameCallbacks;
        std::erase(listeners, pauseListener_);
        listeners.push_back(pauseListener_);
        const float yaw = engine::Quaternion::LookRotation(transform()->forward()).eulerAngles().y;
        if (!CharacterUtil::IsFacingPositiveX(yaw)) {
            engine::BoxCollider& box = parameters->BoxCollider.Checked();
            engine::Vector3 center = box.center();
            center.x = -center.x;
            box.set_center(center);
        }
        rx::UpdateAsObservable(this).Subscribe([count = useCount_](const rx::Unit&) { count(); }).AddTo(this);
    }
    void InitializeStates() { MachineRef().InitializeStates(); }
    // Runs the one-time initialisation of the parts (InitializeParts) unless set-up said it is done.
    void InitializePartsOnce() {
        if (setupDone_) return;
        InitializeParts();
        setupDone_ = true;
    }
    // Unregisters the pause listener and destroys the objects made for this character.
    void Teardown() {
        if (pauseListener_)
            if (const auto pause = GlobalGameState::WorldPause()) std::erase(pause->FrameCallbacks, pauseListener_);
        for (const auto& object : ownedObjects_) engine::Object::Destroy(object);
        ownedObjects_.clear();
    }

    // --- Commands ---------------------------------------------------------------------------------
    // 73 goes straight to the machine; every other command to the current state. Then the
    // command-input hook.
    void ReceiveCommand(int32_t command) override {
        if (command == 73) MachineRef().SendEvent(73);
        else MachineRef().SendCommand(command);
        this->OnCommandInput(command);
    }
    void ReceiveMoveInput(const engine::Vector2& input) override { MachineRef().SendMoveInput(input); }
    int32_t CurrentStateId() const override { return machine_ ? machine_->CurrentStateId() : -1; }
    bool IsMachineRunning() const override { return machine_ && machine_->IsRunning(); }
    // The current state's class name (empty before the machine runs); none without a machine.
    std::optional<std::string> CurrentStateName() const {
        return machine_ ? std::optional<std::string>(machine_->CurrentStateName()) : std::nullopt;
    }
    Machine* GetMachine() const { return machine_.get(); }

    // --- Per frame --------------------------------------------------------------------------------
    // Skipped while gated and the linked script player is busy; otherwise the machine's update, then
    // the fall recovery below y = -10. Nothing before Setup.
    void Tick() {
        if (!machine_) return;
        if (TickGated()) {
            const auto* parameters = ParametersOrNull();
            if (parameters && parameters->ScriptPlayer && parameters->ScriptPlayer->Playing()) return;
        }
        MachineRef().Update();
        const engine::Vector3 position = transform()->position();
        if (position.y < FallLimit)
            TransformUtil::SetPosition(transform(), FsmCharacterRoutines::FallRecoveryTarget(position));
    }

    // --- Highlight --------------------------------------------------------------------------------
    // Modes 1 to 5 are the parameter component's five profiles; any other mode has none.
    engine::Ref<HighlightProfile> GetHighlightProfile(int32_t mode) const {
        if (mode < 1 || mode > 5) return {};
        return Parameters().HighlightProfiles[static_cast<size_t>(mode - 1)];
    }
    void ApplyHighlight() {
        const engine::Ref<HighlightProfile> profile = GetHighlightProfile(highlightOverride_.value_or(highlightMode_));
        HighlightEffect& effect = Highlight();
        if (!profile) {
            effect.set_enabled(false);
            return;
        }
        OnHighlightProfileChanging();
        if (effect.Profile() != profile) {
            effect.LoadProfile(profile);
            effect.Refresh(false);
        }
    }
    // Unless a quest is active.
    void SetHighlightProfile1() {
        if (GameState::IsQuestActive) return;
        SetHighlightMode(1);
    }
    void SetHighlightProfile2() { SetHighlightMode(2); }
    void SetHighlightProfile3() { SetHighlightMode(3); }
    void SetHighlightProfile4() { SetHighlightMode(4); }
    void SetHighlightProfile5() { SetHighlightMode(5); }
    // Mode 1 for a player-side character, else 0; nothing while the effect is off for a character of
    // catalogue kind 2.
    void SetHighlightByTag() {
        if (!Highlight().enabled() && Parameters().Calculator->CatalogueKind() == 2) return;
        SetHighlightMode(CompareTag(kPlayerSideTag) ? 1 : 0);
    }
    void SetHighlightOverride(int32_t mode) override {
        highlightOverride_ = mode;
        ApplyHighlight();
    }
    void ClearHighlightOverride() override {
        highlightOverride_.reset();
        ApplyHighlight();
    }
    void EnableHighlight() { Highlight().set_enabled(true); }
    void DisableHighlight() { Highlight().set_enabled(false); }
    int32_t HighlightMode() const { return highlightMode_; }
    std::optional<int32_t> HighlightOverride() const { return highlightOverride_; }

    // --- Event relay ------------------------------------------------------------------------------
    const engine::Ref<GroundSurfaceEffects>& EventRelay() const { return eventRelay_; }
    // When the relay is missing: the one on this object, else the one on the model's animator object.
    void EnsureEventRelay() {
        if (eventRelay_) return;
        eventRelay_ = GetComponent<GroundSurfaceEffects>();
        if (eventRelay_) return;
        if (const auto companion = GetComponentInChildren<engine::Animator>())
            eventRelay_ = companion->template GetComponent<GroundSurfaceEffects>();
    }
    void EnsureEventRelayThenNotify() {
        EnsureEventRelay();
        OnEventRelayReady();
    }

    // --- Hit feedback -----------------------------------------------------------------------------
    // Hit stop, camera shake (with a rumble for the player's side) and the kind's impulse and
    // knockback, every whole amount halved when asked; nothing while the battle's player is down.
    void PlayHitFeedback(const std::shared_ptr<AttackSpec>& hit, bool halve) {
        const auto amount = [halve](int32_t value) { return halve ? value / 2 : value; };
        if (const auto battle = GlobalGameState::BattleHub()) {
            if (const auto& player = battle->GetPlayerUnit()) {
                const auto* life = player->Components && player->Components->Component
                                       ? dynamic_cast<const IRangeFlags*>(player->Components->Component->Status.get())
                                       : nullptr;
                if (!life) throw engine::NullReferenceException("The player unit has no life range.");
                if (life->IsDepleted()) return;
            }
        }
        GlobalGameState::GetWorldPause();
        GlobalGameState::WorldPause()->HitStop(amount(hit->HitStopFrames()), nullptr);
        const int32_t shake = amount(hit->ShakeAmount());
        if (const auto camera = GlobalGameState::CameraService()) camera->Shake(shake, 1.0f, 1.0f);
        if (shake != 0 && hit->Attacker && hit->Attacker->CompareTag(kPlayerSideTag))
            if (RumbleService* rumble = InputHub::Rumble()) rumble->Rumble(HitRumbleLow, HitRumbleHigh, HitRumbleSeconds);
        TSelf& owner = GetMachineOwner();
        ApplyHitImpulse(owner, hit->DefinitionFlag2() ? hit->Attacker : engine::Ref<CharacterBase>(), *hit,
                        amount(hit->ParamC()));
        ApplyHitKnockback(owner, hit->DefinitionFlag3() ? hit->Attacker : engine::Ref<CharacterBase>(),
                          hit->DefinitionFloat2(), hit->DefinitionFloat3(), amount(hit->DefinitionInt2()));
    }

    // --- Shake ------------------------------------------------------------------------------------
    static engine::Coroutine CreateShake(engine::MonoBehaviour& /*host*/, engine::Ref<engine::Transform> a,
                                         engine::Ref<engine::Transform> b, float amplitude, float minimum,
                                         int32_t duration) {
        return FsmCharacterRoutines::TransformShake(std::move(a), std::move(b), amplitude, minimum, duration);
    }
    static engine::StartedCoroutine StartShake(engine::MonoBehaviour& host, engine::Ref<engine::Transform> a,
                                               engine::Ref<engine::Transform> b, float amplitude, float minimum,
                                               int32_t duration) {
        return host.StartCoroutine(CreateShake(host, std::move(a), std::move(b), amplitude, minimum, duration));
    }
    static float ClampMagnitude(float value, float minimum, float maximum) {
        return FsmCharacterRoutines::ClampMagnitude(value, minimum, maximum);
    }

    // --- The framework's remaining operations ------------------------------------------------------
    // No Part gives these a body at this level: they do nothing (the kinds override what they use;
    // docs/characters.md lists them). The attack record stays as it is, the character never turns
    // by itself, and the hit log is the one on the character's object.
    std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) override { return attack; }
    bool TryTurn(const engine::Vector2& /*input*/) override { return false; }
    engine::Ref<HitTargetLog> HitLog() override { return GetComponent<HitTargetLog>(); }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& /*attack*/) override {}
    // The machine's update at once, so that a command just sent takes effect in this frame.
    void UpdateNow() override {
        if (machine_) machine_->Update();
    }
    void SetTarget(const engine::Ref<CharacterBase>& /*target*/, bool /*keep*/) override {}
    void RunBehaviour(bool /*run*/) override {}
    void SetHighlight(bool /*on*/) override {}
    void OnActionCommand(int32_t /*command*/) override {}
    void EnterRest() override {}
    void StopMoving() override {}
    void ClearCommands() override {}
    void ResetState() override {}
    void FinishStateMachine() override {}
    void RestoreControl() override {}
    void RefreshStatus() override {}

    // --- Visual parts -----------------------------------------------------------------------------
    // Once per character: detaches the current body form of the parameter component's visuals and
    // plays the primary animation controller again. A null access without either (not marked done).
    void DetachPartsOnce() override {
        if (partsDetached_) return;
        StatusSetup& parameters = Parameters();
        parameters.Visuals->DetachCurrentParts();
        parameters.Animation->UsePrimaryController();
        partsDetached_ = true;
    }
    bool PartsDetached() const { return partsDetached_; }

    // Objects made for this character, destroyed by Teardown.
    void AddOwnedObject(const engine::Ref<engine::Object>& object) { ownedObjects_.push_back(object); }
    bool SetupDone() const { return setupDone_; }
    // The parameter component (the component of the character's bundle); a null access without it.
    StatusSetup& Parameters() const {
        const engine::Ref<CharacterComponent>* component = Components ? &Components->Component : nullptr;
        if (!component || !component->alive()) return CharacterStateSupport::Parameters(*this);
        if (component->liveness() != parametersLive_) {
            parameters_ = &CharacterStateSupport::Parameters(*this);
            parametersLive_ = component->liveness();
        }
        return *parameters_;
    }

    // How the character's behaviour runs (0 to 5; 0: none). The idle states call RunBehaviour while it
    // is not 0, and the kind-A idle also on leaving while it is 5.
    int32_t BehaviourMode = 0;

protected:
    // The object the machine is given as its owner: the kind itself.
    virtual TSelf& GetMachineOwner() = 0;
    // Registers every transition and the start state of the kind.
    virtual void BuildStateMachine(Machine& machine, bool option) = 0;
    // Called before a new highlight profile is applied.
    virtual void OnHighlightProfileChanging() = 0;
    // The pause listener: called every frame while the world runs.
    virtual void OnPauseChanged() = 0;
    // The two hit-feedback receivers: the impulse gets the attacker when the hit asks for it, the
    // hit (its effects) and its impulse amount; the knockback its speed, direction and amount.
    virtual void ApplyHitImpulse(TSelf& owner, const engine::Ref<CharacterBase>& attacker, const AttackSpec& hit,
                                 int32_t amount) = 0;
    virtual void ApplyHitKnockback(TSelf& owner, const engine::Ref<CharacterBase>& attacker, float speed,
                                   float direction, int32_t amount) = 0;
    // Told once the relay is found by EnsureEventRelayThenNotify.
    virtual void OnEventRelayReady() {}
    // The one-time initialisation of the parameter component's parts.
    virtual void InitializeParts() {}

    void Update() override { Tick(); }
    void OnDestroy() override { Teardown(); }

private:
    Machine& MachineRef() const {
        if (!machine_) throw engine::NullReferenceException("The character has no state machine.");
        return *machine_;
    }
    const StatusSetup* ParametersOrNull() const {
        return Components ? dynamic_cast<const StatusSetup*>(Components->Component.get()) : nullptr;
    }
    HighlightEffect& Highlight() const { return CharacterStateSupport::View(*this).Highlight.Checked(); }
    void SetHighlightMode(int32_t mode) {
        highlightMode_ = mode;
        ApplyHighlight();
    }

    engine::Ref<GroundSurfaceEffects> eventRelay_;
    std::unique_ptr<Machine> machine_;
    bool setupDone_ = false;
    bool partsDetached_ = false;
    std::optional<int32_t> highlightOverride_;
    int32_t highlightMode_ = 0;
    std::vector<engine::Ref<engine::Object>> ownedObjects_;
    WorldPauseController::FrameCallback pauseListener_;
    std::function<int32_t()> useCount_;
    // The bundle's component last looked up as the parameter component (its liveness record, held
    // so that it names that component alone).
    mutable std::shared_ptr<engine::detail::Liveness> parametersLive_;
    mutable StatusSetup* parameters_ = nullptr;
};

}  // namespace orvane
