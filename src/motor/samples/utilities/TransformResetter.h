#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace orvane {

// Puts its object back where it started, a delay after being asked: whatever was attached under it
// since start is detached, the pose restored, its body stopped, and its components told.
class TransformResetter : public engine::MonoBehaviour {
public:
    // Sent to the object's components after a reset (a receiver is required).
    static constexpr const char* kResetMessage = "OnTransformReset";

    void Start() override;
    void ResetAfterDelay(float delay);

private:
    engine::Coroutine ResetRoutine(float delay);

    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_ = engine::Quaternion::identity();
    std::vector<engine::Transform*> startSet_;
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace orvane
