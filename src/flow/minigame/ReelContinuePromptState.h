#pragma once

#include "flow/minigame/ReelGameController.h"
#include "event/services/ReelGamePhase.h"

#include "tween/Tweener.h"

#include <functional>
#include <string_view>

namespace orvane {

// The reel minigame's play-again prompt: entering publishes the prompt phase; leaving zooms the
// minigame camera back out. The UI's yes/no prompt raises the answer.
class ReelContinuePromptState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: continue prompt";
    static constexpr float FieldOfView = 27.0f;
    static constexpr float FieldOfViewSeconds = 0.25f;

    void Enter() override;
    void Exit() override { RestoreFieldOfView(); }

    // Publishes the prompt phase.
    void ShowPrompt();
    // The field of view back to its resting value; the tween, or none without a camera.
    tween::TweenerPtr<float> RestoreFieldOfView();

private:
    // One empty completion, shared by every exit.
    static const std::function<void()>& NoCompletion();
};

}  // namespace orvane
