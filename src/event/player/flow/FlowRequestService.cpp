/*
 * Wraps each script request in its matching action object and hands it to the event player, so no
 * battle hub is touched at this point. Every call dereferences the player instance, which must
 * therefore exist beforehand.
 */
#include "event/player/flow/FlowRequestService.h"

#include "event/player/EventScriptPlayer.h"
#include "event/player/flow/FlowActionA.h"
#include "event/player/flow/FlowActionB.h"
#include "event/player/flow/FlowActionC.h"
#include "event/player/flow/FlowActionD.h"
#include "event/player/flow/FlowActionE.h"

namespace orvane {

void FlowRequestService::QueueFlowActionA(const std::string& first, std::int32_t number, const std::string& second) {
    EventScriptPlayer::Instance()->AddPendingFlowAction(FlowActionA(first, number, second));
}

void FlowRequestService::QueueFlowActionB(std::int32_t seconds, const std::string& text) {
    EventScriptPlayer::Instance()->AddPendingFlowAction(FlowActionB(seconds, text));
}

void FlowRequestService::QueueFlowActionC(std::int32_t number, const std::string& text) {
    EventScriptPlayer::Instance()->AddPendingFlowAction(FlowActionC(number, text));
}

// This action's IsValid answers false, but PendingFlowRequest::Apply runs it like the others
// without asking.
void FlowRequestService::QueueFlowActionD(const std::string& text) {
    EventScriptPlayer::Instance()->AddPendingFlowAction(FlowActionD(text));
}

void FlowRequestService::QueueFlowActionE(std::int32_t number, const std::string& text) {
    EventScriptPlayer::Instance()->AddPendingFlowAction(FlowActionE(number, text));
}

// Queued actions alone do not make a request pending; the value does, so a script needs this call
// too.
void FlowRequestService::SetFlowValue(std::int32_t value) { EventScriptPlayer::Instance()->SetPendingFlowValue(value); }

}  // namespace orvane
