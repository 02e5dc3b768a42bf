#pragma once

#include "flow/minigame/ReelGamePhase.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"
#include "tween/Tweener.h"

#include <cstdint>
#include <functional>

namespace orvane {

// The reel minigame's scene component, registered in the hub's ReelGame slot: its published phase
// and its camera. The driving event script waits for the phase and branches on the two answer flags.
class ReelGameController : public engine::MonoBehaviour {
public:
    // The published phase; subscribers hear of changes only.
    rx::ReactiveProperty<ReelGamePhase> ModeProperty{ReelGamePhase::None};
    engine::Ref<engine::Camera> MinigameCamera;
    // The answer flags the game raises when a step is finished; the script clears the one it took.
    bool AnswerNo = false;
    bool AnswerYes = false;

    // Publishes the phase and keeps its number.
    void SetMode(ReelGamePhase phase);
    // The last published phase.
    std::int32_t Mode() const { return mode_; }
    // Tweens the minigame camera's field of view to target over seconds, then calls onComplete (when
    // set). None, and no call, without a camera.
    tween::TweenerPtr<float> TweenFieldOfView(float target, float seconds, std::function<void()> onComplete);

    static void DescribeFields(engine::Fields<ReelGameController>& f) {
        f("MinigameCamera", &ReelGameController::MinigameCamera);
    }

protected:
    std::int32_t mode_ = 0;
};

}  // namespace orvane
