#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// One-shot: ties its object's X position to the camera that carries the Cinemachine brain (through a
// position constraint, added when the object has none), then removes itself.
class CameraXFollowSetup : public engine::MonoBehaviour {
public:
    void Start() override;

    static void DescribeFields(engine::Fields<CameraXFollowSetup>&) {}
};

}  // namespace orvane
