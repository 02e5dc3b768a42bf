/*
 * Setup stores the camera and its base field of view, and the two kick coroutines then set the
 * view relative to that base, one step per frame. Both take their starting value from
 * KickPosition.
 */
#include "motor/samples/walkers/FovKick.h"

#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace orvane {

void FovKick::CheckStatus(const engine::Ref<engine::Camera>& camera) const {
    if (!camera) throw std::invalid_argument(kNoCameraText);
    if (!IncreaseCurve) throw std::logic_error(kNoCurveText);
}

void FovKick::Setup(const engine::Ref<engine::Camera>& camera) {
    CheckStatus(camera);
    Camera = camera;
    BaseFieldOfView = camera->fieldOfView();
}

float FovKick::KickPosition() const {
    // Guards the division below.
    if (FieldOfViewIncrease == 0.0f) return 0.0f;
    // With base 60 and increase 3, a view of 61.5 gives 0.5. The absolute value keeps the result
    // from going negative when the view lies on the other side of the base.
    return std::fabs((Camera->fieldOfView() - BaseFieldOfView) / FieldOfViewIncrease);
}

engine::Coroutine FovKick::KickUp() {
    float t = KickPosition();
    // The negated test also catches a NaN time, and it keeps a zero time out of the division in
    // the loop.
    if (!(TimeToIncrease > 0.0f)) {
        Camera->set_fieldOfView(BaseFieldOfView + Curve(1.0f) * FieldOfViewIncrease);
        co_return;
    }
    while (t < TimeToIncrease) {
        Camera->set_fieldOfView(BaseFieldOfView + Curve(t / TimeToIncrease) * FieldOfViewIncrease);
        t += engine::Time::deltaTime();
        co_yield engine::WaitForEndOfFrame{};
    }
}

engine::Coroutine FovKick::KickDown() {
    float t = KickPosition();
    if (TimeToDecrease > 0.0f) {
        while (t > 0.0f) {
            Camera->set_fieldOfView(BaseFieldOfView + Curve(t / TimeToDecrease) * FieldOfViewIncrease);
            t -= engine::Time::deltaTime();
            co_yield engine::WaitForEndOfFrame{};
        }
    }
    // The loop's last step still has t above 0, so the exact base is written here; a time of 0 or
    // less comes straight to this line.
    Camera->set_fieldOfView(BaseFieldOfView);
}

}  // namespace orvane
