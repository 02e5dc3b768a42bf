/*
 * Entering logs and publishes the phase; leaving starts the camera tween and does not wait for it.
 */
#include "flow/minigame/ReelContinuePromptState.h"

#include "engine/core/Debug.h"

namespace orvane {

void ReelContinuePromptState::Enter() { ShowPrompt(); }

void ReelContinuePromptState::ShowPrompt() {
    engine::Debug::Log(EnterLog);
    Owner().SetMode(ReelGamePhase::ContinuePrompt);
}

tween::TweenerPtr<float> ReelContinuePromptState::RestoreFieldOfView() {
    return Owner().TweenFieldOfView(FieldOfView, FieldOfViewSeconds, NoCompletion());
}

const std::function<void()>& ReelContinuePromptState::NoCompletion() {
    // Being static, it outlives the call, so returning a reference is valid.
    static const std::function<void()> empty = [] {};
    return empty;
}

}  // namespace orvane
