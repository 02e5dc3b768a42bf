#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// A vector per second (degrees per second for a rotation) and the space it applies in.
class MotionVector {
public:
    engine::Vector3 Value = engine::Vector3::zero();
    engine::Space Space = engine::Space::Self;

    static void DescribeFields(engine::Fields<MotionVector>& f) {
        f("Value", &MotionVector::Value)("Space", &MotionVector::Space);
    }
};

// Moves and turns its object at constant rates, in scaled time or in real time.
class AutoMover : public engine::MonoBehaviour {
public:
    MotionVector Translation;
    MotionVector Rotation;
    bool IgnoreTimeScale = false;

    void Start() override;
    void Update() override;

    static void DescribeFields(engine::Fields<AutoMover>& f) {
        f("Translation", &AutoMover::Translation)("Rotation", &AutoMover::Rotation)(
            "IgnoreTimeScale", &AutoMover::IgnoreTimeScale);
    }

private:
    float lastRealTime_ = 0.0f;
};

}  // namespace orvane
