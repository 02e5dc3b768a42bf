/*
 * Passes the roll animation's end event on to the controller, where EndRoll clears IsRolling.
 */
#include "flow/minigame/ReelDiceAnimationEvents.h"

#include "flow/minigame/ReelGameController.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ReelDiceAnimationEvents::OnDiceStopped() {
    // Without an assigned controller the event is dropped.
    if (Controller) Controller->EndRoll();
}

void ReelDiceAnimationEvents::DescribeFields(engine::Fields<ReelDiceAnimationEvents>& f) {
    f("Controller", &ReelDiceAnimationEvents::Controller);
}

void ReelDiceAnimationEvents::RegisterMessages(engine::MessageTable<ReelDiceAnimationEvents>& m) {
    // The event finds the method through this string, not through the C++ identifier.
    m.Add(RollEndedEvent, &ReelDiceAnimationEvents::OnDiceStopped);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelDiceAnimationEvents, ReelDiceAnimationEvents)
