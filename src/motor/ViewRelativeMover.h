#pragma once

#include "motor/MoverCore.h"
#include "motor/samples/walkers/MouseLookRig.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// First-person driver: input relative to the character's facing, speeds by direction (forward,
// backward, sideways) and a run button, a MouseLookRig for body and camera, and a pivot under the
// character squashed while crouching.
class ViewRelativeMover : public MoverCore {
public:
    // Legacy input button held to run (left shift among others).
    static constexpr const char* kRunButton = "Fire3";
    // Path of the pivot under the character's object.
    static constexpr const char* kPivotPath = "Pivot";
    static constexpr const char* kNoLookMessage = "ViewRelativeMover: no MouseLookRig on ";
    static constexpr const char* kNoPivotMessage = "ViewRelativeMover: no pivot child on ";
    static constexpr const char* kNoCameraMessage = "ViewRelativeMover: no camera under ";
    // Units of pivot scale per second while crouching or standing up.
    static constexpr float kCrouchScaleRate = 5.0f;

    // --- Overridable operations, in dispatch order ------------------------------------------------
    virtual void UpdateCrouchScale();
    virtual void UpdateLook();
    virtual float GetTargetSpeed();

    engine::Vector3 CalcDesiredVelocity(bool useRootMotion, bool animatorAppliesRootMotion) override;
    void FrameHook() override { UpdateCrouchScale(); }
    void UpdateRotation() override { UpdateLook(); }
    void ReadInput() override;
    void OnValidate() override;
    void Awake() override;

    float ForwardSpeed() const { return forwardSpeed_; }
    void SetForwardSpeed(float value) { forwardSpeed_ = AtLeastZero(value); }
    float BackwardSpeed() const { return backwardSpeed_; }
    void SetBackwardSpeed(float value) { backwardSpeed_ = AtLeastZero(value); }
    float StrafeSpeed() const { return strafeSpeed_; }
    void SetStrafeSpeed(float value) { strafeSpeed_ = AtLeastZero(value); }
    float RunMultiplier() const { return runMultiplier_; }
    void SetRunMultiplier(float value) { runMultiplier_ = value > 1.0f ? value : 1.0f; }
    const engine::Ref<engine::Transform>& Pivot() const { return pivot_; }
    void SetPivot(const engine::Ref<engine::Transform>& value) { pivot_ = value; }
    const engine::Ref<engine::Transform>& CameraTransform() const { return cameraTransform_; }
    void SetCameraTransform(const engine::Ref<engine::Transform>& value) { cameraTransform_ = value; }
    const engine::Ref<MouseLookRig>& Look() const { return look_; }
    void SetLook(const engine::Ref<MouseLookRig>& value) { look_ = value; }
    bool RunHeld() const { return runHeld_; }
    void SetRunHeld(bool value) { runHeld_ = value; }

    static void DescribeFields(engine::Fields<ViewRelativeMover>& f) {
        f.Base<MoverCore>()("forwardSpeed", &ViewRelativeMover::forwardSpeed_)(
            "backwardSpeed", &ViewRelativeMover::backwardSpeed_)("strafeSpeed", &ViewRelativeMover::strafeSpeed_)(
            "runMultiplier", &ViewRelativeMover::runMultiplier_);
    }

private:
    static float AtLeastZero(float value) { return value > 0.0f ? value : 0.0f; }

    float forwardSpeed_ = 5.0f;
    float backwardSpeed_ = 3.0f;
    float strafeSpeed_ = 4.0f;
    float runMultiplier_ = 2.0f;
    engine::Ref<engine::Transform> pivot_;
    engine::Ref<engine::Transform> cameraTransform_;
    engine::Ref<MouseLookRig> look_;
    bool runHeld_ = false;
};

}  // namespace orvane
