/*
 * Entry writes one log line and leaves the controller untouched.
 */
#include "flow/minigame/ReelIdleState.h"

#include "engine/core/Debug.h"

namespace orvane {

void ReelIdleState::Enter() { engine::Debug::Log(EnterLog); }

}  // namespace orvane
