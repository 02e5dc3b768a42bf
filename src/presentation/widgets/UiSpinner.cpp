#include "presentation/widgets/UiSpinner.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "tween/ShortcutsTransform.h"

namespace orvane {

void UiSpinner::Start() {
    tween_ = tween::DORotate(Target->transformPtr(), engine::Vector3(0.0f, 0.0f, 360.0f), TurnDuration,
                             tween::RotateMode::FastBeyond360)
                 ->SetRelative(true)
                 ->SetEase(tween::Ease::OutQuart)
                 ->SetLoops(-1);
}

// The tween exists from Start on; the first enable comes before it.
void UiSpinner::OnEnable() {
    if (tween_) tween_->Play();
}

void UiSpinner::OnDisable() {
    if (tween_) tween_->Pause();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UiSpinner, UiSpinner)
