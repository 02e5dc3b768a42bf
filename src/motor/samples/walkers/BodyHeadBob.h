#pragma once

#include "motor/samples/walkers/CurveBob.h"
#include "motor/samples/walkers/LerpBob.h"
#include "motor/samples/walkers/PhysicsWalkerController.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Head bob of the rigid-body walker: the camera swings with the body's speed while the walker is
// grounded and dips on landing.
class BodyHeadBob : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> Camera;
    CurveBob HeadBob;
    LerpBob JumpBob;
    engine::Ref<PhysicsWalkerController> Walker;
    float StrideInterval = 4.0f;
    float RunningStrideLengthen = 0.7f;

    void Start() override;
    void Update() override;

    const engine::Vector3& CameraOrigin() const { return cameraOrigin_; }

    static void DescribeFields(engine::Fields<BodyHeadBob>& f) {
        using C = BodyHeadBob;
        f("Camera", &C::Camera)("HeadBob", &C::HeadBob)("JumpBob", &C::JumpBob)("Walker", &C::Walker)(
            "StrideInterval", &C::StrideInterval)("RunningStrideLengthen", &C::RunningStrideLengthen);
    }

private:
    bool previouslyGrounded_ = false;
    engine::Vector3 cameraOrigin_;
};

}  // namespace orvane
