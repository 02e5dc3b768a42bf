#include "flow/minigame/ReelGameController.h"

#include "engine/core/TypeRegistry.h"
#include "tween/ShortcutsCamera.h"

#include <utility>

namespace orvane {

void ReelGameController::SetMode(ReelGamePhase phase) {
    ModeProperty.SetValue(phase);
    mode_ = static_cast<int32_t>(phase);
}

tween::TweenerPtr<float> ReelGameController::TweenFieldOfView(float target, float seconds,
                                                              std::function<void()> onComplete) {
    if (!MinigameCamera) return nullptr;
    auto fieldOfView = tween::DOFieldOfView(MinigameCamera.get(), target, seconds);
    if (onComplete) fieldOfView->OnComplete(std::move(onComplete));
    fieldOfView->Play();
    return fieldOfView;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelGameController, ReelGameController)
