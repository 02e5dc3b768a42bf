/*
 * Turns input action events into commands and relay calls, and polls the move action once per
 * update. Subscribe stores a hook for each handler it adds, and Unsubscribe uses those hooks to
 * take the handlers off again; the switch release has its own hook, which lives only from an
 * accepted press to its release. The last move vector is shared state: polling writes it and the
 * attack handlers read it. FollowControl separately rebinds this source whenever the controlled
 * body changes.
 */
#include "character/player/PlayerInputBinder.h"

#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/GameplayActions.h"
#include "input/InputHub.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "inputsys/InputSystem.h"

namespace orvane {

GameplayActions PlayerInputBinder::Actions() {
    IGameInputActions* actions = InputHub::Actions();
    if (!actions) throw engine::NullReferenceException("The input hub has no input actions.");
    return actions->Gameplay();
}

void PlayerInputBinder::Add(ActionEvent& event, std::function<void()> handler) {
    // The hook keeps the event's address and the handler id, since removal goes by id. The event
    // must therefore outlive the hook.
    hooks_.push_back({&event, event.Add([handler = std::move(handler)](const Context&) { handler(); })});
}

void PlayerInputBinder::Subscribe() {
    // Dropping the old handlers first keeps a repeated call from publishing each command twice per
    // press.
    Unsubscribe();
    const GameplayActions a = Actions();
    Add(a.Action07()->performed, [this] { Publish(DodgeCommand); });
    Add(a.Action02()->performed, [this] { Publish(HoldCommand); });
    Add(a.Action02()->canceled, [this] { Relay->ClearHoldLatch(); });
    Add(a.Action06()->started, [this] { Relay->SetSecondLatch(); });
    Add(a.Action06()->canceled, [this] { Relay->ClearSecondLatch(); });
    Add(a.Action09()->performed, [this] { OnSwitchPressed(); });
    Add(a.Action03()->performed, [this] { PublishAttack(AttackCommand); });
    Add(a.Action04()->performed, [this] { PublishAttack(StrongAttackCommand); });
    Add(a.Action05()->performed, [this] { Publish(SpecialCommand); });
    Add(a.Action08()->performed, [this] { Publish(JumpCommand); });
    Add(a.Action11()->performed, [this] { Publish(MenuCommand); });
    // One press of this action runs all three relay calls; none of them depends on what another
    // returned.
    Add(a.Action10()->performed, [this] { Relay->PressListObject(); });
    Add(a.Action10()->performed, [this] { Relay->TryContextAction(); });
    Add(a.Action10()->performed, [this] { Relay->UseInventoryAction(); });
}

void PlayerInputBinder::Unsubscribe() {
    for (const Hook& hook : hooks_) hook.event->Remove(hook.id);
    hooks_.clear();
    DetachSwitchRelease();
}

void PlayerInputBinder::DetachSwitchRelease() {
    if (!switchRelease_) return;
    switchRelease_->event->Remove(switchRelease_->id);
    switchRelease_.reset();
}

void PlayerInputBinder::PublishAttack(int32_t command) {
    // The move vector compared here is already dead-zoned, so a slightly tilted stick still counts
    // as rest. With the modifier held and a move of (0, 0), both 17 and 20 go out as 63; with a
    // move of (0, 0.9) they go out unchanged.
    const bool resting = Actions().Action06()->IsPressed() && move_ == engine::Vector2::zero();
    Publish(resting ? RestingAttackCommand : command);
}

void PlayerInputBinder::OnSwitchPressed() {
    if (GameState::IsQuestActive) {
        const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
        // During a quest the press is dropped while a battle hub exists and is not busy. Without a
        // hub it goes through.
        if (battle && !battle->IsBusy()) return;
    }
    // A further press before the release adds no second handler, so one release ends the switch
    // once, but BeginSwitch still runs again.
    if (!switchRelease_) {
        ActionEvent& canceled = Actions().Action09()->canceled;
        switchRelease_ = Hook{&canceled, canceled.Add([this](const Context&) { OnSwitchReleased(); })};
    }
    Relay->BeginSwitch(Commands);
}

void PlayerInputBinder::OnSwitchReleased() {
    // The handler serves a single release; clearing the hook lets the next accepted press attach a
    // new one.
    DetachSwitchRelease();
    Relay->EndSwitch(Commands);
}

engine::Ref<PlayerController> PlayerInputBinder::Controller() const {
    return Relay ? Relay->Controller : engine::Ref<PlayerController>();
}

void PlayerInputBinder::FollowControl() {
    const engine::Ref<PlayerController> controller = Controller();
    if (!controller) return;
    controller->ControlledChanged
        .Subscribe([this](const CharacterData& data) {
            if (data.Check) Bind(*data.Check);
        })
        .AddTo(this);
    // A switch to another body publishes the left body first and the new one next, which takes the
    // binding on at once.
    controller->ReleasedCheck
        .Subscribe([this, controller](const engine::Ref<ICharacterCheck>&) {
            // Without a partner there is no body to hand the commands back to, so the binding
            // stays as it is.
            if (!controller->Partner) return;
            if (const engine::Ref<ICharacterCheck> partner = controller->Partner->GetComponent<ICharacterCheck>())
                Bind(*partner);
        })
        .AddTo(this);
    // A body taken before this start (the active body a loaded save spawns) is bound on the first
    // update, once the starts of this frame (the partner's own binding among them) have run.
    bindControlledPending_ = true;
}

void PlayerInputBinder::BindControlledOnce() {
    if (!bindControlledPending_) return;
    // Cleared before binding, so later updates do not bind the same body again.
    bindControlledPending_ = false;
    const engine::Ref<PlayerController> controller = Controller();
    if (controller && controller->ControlledCheck) Bind(*controller->ControlledCheck);
}

void PlayerInputBinder::PollMove() {
    const GameplayActions a = Actions();
    if (!a.enabled()) return;
    engine::Vector2 v = a.Action01()->ReadValue<engine::Vector2>();
    // Both the raw value and the last published one must be zero to skip. Letting go of the stick
    // thus still publishes one zero vector, which stops the movement, and the updates after it
    // stay silent.
    if (v.sqrMagnitude() == 0.0f && move_.sqrMagnitude() == 0.0f) return;
    const float m = inputsys::InputSystem::settings().defaultDeadzoneMin();
    // Each axis is cut on its own and the rest is not rescaled: with a minimum of 0.125, (0.1,
    // 0.9) becomes (0, 0.9). A value exactly at the minimum is kept.
    if (-m < v.x && v.x < m) v.x = 0.0f;
    if (-m < v.y && v.y < m) v.y = 0.0f;
    move_ = v;
    MoveInput.OnNext(move_);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerInputBinder, PlayerInputBinder)
