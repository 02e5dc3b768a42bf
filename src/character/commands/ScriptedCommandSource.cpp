/*
 * Turns the two fields into stream events on each update, comparing them with what the previous
 * update left behind.
 */
#include "character/commands/ScriptedCommandSource.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ScriptedCommandSource::Update() {
    if (Held && !toggle_) {
        toggle_ = true;
        Publish(HeldCommand);
    } else {
        toggle_ = false;
    }
    // Zero is still sent once after a nonzero move so that the receiver stops: (1, 0), (0, 0), (0,
    // 0) publishes twice.
    if (Move.sqrMagnitude() == 0.0f && lastPublished_.sqrMagnitude() == 0.0f) return;
    lastPublished_ = Move;
    MoveInput.OnNext(Move);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ScriptedCommandSource, ScriptedCommandSource)
