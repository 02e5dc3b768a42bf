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

// The scene component of the reel minigame: its published phase and its camera.
class ReelGameController : public engine::MonoBehaviour {
public:
    // The published phase; subscribers hear of changes only.
    rx::ReactiveProperty<ReelGamePhase> ModeProperty{ReelGamePhase::None};
    engine::Ref<engine::Camera> MinigameCamera;

    // Publishes the phase and keeps its number.
    void SetMode(ReelGamePhase phase);
    // Tweens the minigame camera's field of view to target over seconds, then calls onComplete (when
    // set). None, and no call, without a camera.
    tween::TweenerPtr<float> TweenFieldOfView(float target, float seconds, std::function<void()> onComplete);

    static void DescribeFields(engine::Fields<ReelGameController>& f) {
        f("MinigameCamera", &ReelGameController::MinigameCamera);
    }

private:
    int32_t mode_ = 0;
};

}  // namespace orvane
