/*
 * Connects the event script player to the battle context on the same object. While enabled it
 * listens for events starting and finishing; a finished event's pending flow request is applied to
 * the context that Awake looked up.
 */
#include "flow/battle/BattleEventBridge.h"

#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void BattleEventBridge::Awake() {
    const auto context = GetComponent<BattleContext>();
    context_ = context ? static_cast<IFlowContext*>(context.get()) : nullptr;
}

void BattleEventBridge::OnEnable() {
    startedHandler_ = EventScriptPlayer::EventStarted().Add([this] { OnEventStarted(); }, this);
    finishedHandler_ = EventScriptPlayer::EventFinished().Add([this] { OnEventFinished(); }, this);
}

void BattleEventBridge::OnDisable() {
    EventScriptPlayer::EventStarted().Remove(startedHandler_);
    EventScriptPlayer::EventFinished().Remove(finishedHandler_);
    // The ids are reset with the removal, so none from an earlier enable is kept.
    startedHandler_ = finishedHandler_ = 0;
}

void BattleEventBridge::OnEventFinished() {
    if (!EventScriptPlayer::HasInstance()) return;
    const auto request = EventScriptPlayer::Instance()->TakePendingFlowRequest();
    // An event without a pending request ends here, so a missing context matters only when there
    // is something to apply.
    if (!request || !request->IsPending) return;
    if (!context_) throw engine::NullReferenceException("BattleEventBridge: no battle context");
    PendingFlowRequest::ApplyAfterEvent(request, *context_);
}

bool BattleEventBridge::IsConditionMet() const {
    if (!context_) throw engine::NullReferenceException("BattleEventBridge: no battle context");
    return context_->GetConditionMet();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleEventBridge, BattleEventBridge)
