#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

#include <optional>

namespace orvane {

// Widens a camera's field of view along a curve while running (KickUp) and narrows it back (KickDown).
class FovKick {
public:
    static constexpr const char* kNoCameraText = "FovKick: the camera is missing";
    static constexpr const char* kNoCurveText = "FovKick: the increase curve is missing";

    engine::Ref<engine::Camera> Camera;
    float BaseFieldOfView = 0.0f;
    float FieldOfViewIncrease = 3.0f;
    float TimeToIncrease = 1.0f;
    float TimeToDecrease = 1.0f;
    // Read over 0..1 of the kick's time (a straight ramp unless set); no curve fails the set-up.
    std::optional<engine::AnimationCurve> IncreaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Throws std::invalid_argument (kNoCameraText) without a camera, std::logic_error (kNoCurveText)
    // without a curve; then keeps the camera and its field of view as the base.
    void Setup(const engine::Ref<engine::Camera>& camera);
    void CheckStatus(const engine::Ref<engine::Camera>& camera) const;
    void ChangeCamera(const engine::Ref<engine::Camera>& camera) { Camera = camera; }

    // Each frame, at the end of the frame, until the time to increase (decrease) has passed. The kick
    // starts from where the current field of view stands on the curve. A zero increase keeps the base
    // field of view; a time of 0 or less takes the kick's end at once.
    engine::Coroutine KickUp();
    engine::Coroutine KickDown();

    static void DescribeFields(engine::Fields<FovKick>& f) {
        using C = FovKick;
        f("FieldOfViewIncrease", &C::FieldOfViewIncrease)("TimeToIncrease", &C::TimeToIncrease)("TimeToDecrease", &C::TimeToDecrease)(
            "IncreaseCurve", &C::IncreaseCurve);
    }

private:
    // How far the current field of view stands into the kick: its rise over the increase, 0 for no increase.
    float KickPosition() const;
    float Curve(float t) const { return IncreaseCurve ? IncreaseCurve->Evaluate(t) : 0.0f; }
};

}  // namespace orvane
