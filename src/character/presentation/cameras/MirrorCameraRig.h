#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Moves its object (the mirror camera) to the source camera's pose mirrored through the local axes of a
// reference frame, and gives the mirror camera the source's lens. Mode 0 mirrors local z, 1 local y,
// 2 local x. At Start: CheckReference, then ApplyMode; after every frame's update: LateTick.
class MirrorCameraRig : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> Reference;
    int32_t Mode = 1;
    engine::Ref<engine::Camera> MirrorCamera;
    engine::Ref<engine::Camera> SourceCamera;
    // Added share of the flip vector in the rotation factor.
    float Blend = 0.0f;
    // Added in the reference's local space.
    engine::Vector3 LocalOffset;
    // Added in world space.
    engine::Vector3 WorldOffset;
    std::vector<engine::Vector3> ScaleTable{{1.0f, 1.0f, -1.0f}, {1.0f, -1.0f, 1.0f}, {-1.0f, 1.0f, 1.0f}};
    std::vector<engine::Vector3> FlipTable{{1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}};
    // The current mode's values, set by ApplyMode (zero until then).
    engine::Vector3 Scale;
    engine::Vector3 RotationFactor;
    engine::Vector3 Flip;

    void Start() override {
        CheckReference();
        ApplyMode();
    }
    void LateUpdate() override { LateTick(); }

    // std::out_of_range for a mode outside 0..2 (or outside the tables).
    void ApplyMode();
    // Nothing without both cameras. Orthographic flag and clip planes; orthographic size, or the field of
    // view; with a projection rig on the mirror camera, its angle and factor negated from the source
    // camera's rig (left as they are, with a warning, when the source has none).
    void CopyCameraSettings();
    void UpdatePose();
    void LateTick() { UpdatePose(); }
    // Disables the rig when the reference is missing.
    void CheckReference();

    static void DescribeFields(engine::Fields<MirrorCameraRig>& f) {
        using C = MirrorCameraRig;
        f("Reference", &C::Reference)("Mode", &C::Mode)("MirrorCamera", &C::MirrorCamera)(
            "SourceCamera", &C::SourceCamera)("Blend", &C::Blend)("LocalOffset", &C::LocalOffset)(
            "WorldOffset", &C::WorldOffset)("ScaleTable", &C::ScaleTable)("FlipTable", &C::FlipTable);
    }
};

}  // namespace orvane
