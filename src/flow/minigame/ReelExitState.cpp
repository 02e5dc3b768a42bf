/*
 * Enter rearms the flag and the first Update spends it, so End runs once per entry.
 */
#include "flow/minigame/ReelExitState.h"

#include "engine/core/Debug.h"

namespace orvane {

void ReelExitState::Enter() {
    ended_ = false;
    engine::Debug::Log(EnterLog);
    Owner().SetMode(ReelGamePhase::Exit);
}

void ReelExitState::Update() {
    if (ended_) return;
    ended_ = true;
    Owner().End();
}

}  // namespace orvane
