/*
 * Holds a character whose attack was blocked. KindAGuardDecision::Resolve fills its extra data
 * with the blocker, the notice switch and the attack's effects before this state uses them. A
 * timer ends the stagger, and the player side can leave sooner by guard or command. Whether timer_
 * is set also tells exit if there is a layer to restore.
 */
#include "states/kinda/defence/KindAStaggerState.h"

#include "gameplay/GameLayers.h"
#include "character/modules/GroundFlagModule.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/time/GameTimer.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/time/TimerManager.h"
#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/defence/KindAGuardDecision.h"

namespace orvane {

void KindAStaggerState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<GroundFlagModule>(KindADefenceParts::MoverRef(Owner())));
}

void KindAStaggerState::OnEnter() {
    KindACharacter& owner = Owner();
    KindADefenceParts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    // Without the scene's timers the stagger runs untimed, on its layer, until an event ends it.
    const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    timer_ = timers ? timers->CreateTimer() : nullptr;
    CharacterExtraData& extra = KindAGuardDecision::ExtraOf(owner);
    // LastAttacker is the guard that blocked. The notice is left out when the blocked attack's
    // DefinitionFlag6 was set.
    if (!extra.ParryNoticeOff && extra.LastAttacker && KindADefenceParts::IsPlayerSideOrSpecial(*extra.LastAttacker))
        GameState::CharacterNotices.OnNext(extra.LastAttacker);
    // These are the effects of the blocked attack, stopped along with it. The list is emptied
    // afterwards so that a later stagger does not deactivate them again.
    for (const engine::Ref<PooledEffect>& effect : extra.Effects)
        if (effect) effect->Deactivate();
    extra.Effects.clear();
    if (!timer_) return;
    timer_->Start(Duration);
    auto& machine = Machine();
    // Captures the machine by reference, so the machine must outlive the timer; OnExit gives the
    // timer up when the state is left.
    timer_->Completed += [&machine](GameTimer&, const std::any&) { machine.SendEvent(ToEvent(0)); };
    engine::GameObject& body = *KindADefenceParts::Link(owner).BodyCollider.Checked().gameObject();
    savedLayer_ = body.layer();
    body.set_layer(GameLayers::SpecialMove());
}

void KindAStaggerState::OnUpdate() {
    const KindACharacter& owner = Owner();
    // Others have to wait for the timer or another event, even with their latch set.
    if (KindADefenceParts::IsPlayerSideOrSpecial(owner) && owner.CommandLatch()) Machine().SendEvent(ToEvent(64));
}

void KindAStaggerState::HandleCommand(int32_t command) {
    // The command number is used as the event number unchanged, so command 68 sends event 68.
    if (KindADefenceParts::IsPlayerSideOrSpecial(Owner())) Machine().SendEvent(ToEvent(command));
}

void KindAStaggerState::OnExit() {
    // Without a timer, entry returned before saving a layer, so there is nothing to put back.
    if (!timer_) return;
    KindADefenceParts::Link(Owner()).BodyCollider.Checked().gameObject()->set_layer(savedLayer_);
    // Moving the timer out empties timer_ before the release, so the state holds no timer
    // afterwards.
    const std::shared_ptr<GameTimer> timer = std::move(timer_);
    // The timer goes back to its manager if that still exists and is disposed directly otherwise.
    if (const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->ReleaseTimer(*timer);
    else timer->Dispose();
}

}  // namespace orvane
