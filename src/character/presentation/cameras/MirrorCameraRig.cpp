/*
 * Poses an object as the mirror image of a source camera and copies that camera's lens. ApplyMode
 * loads the mode's table rows into Scale, Flip and RotationFactor, and UpdatePose reads those
 * fields every frame. ApplyMode therefore has to run before the first UpdatePose, and again after
 * Mode or a table changes. The lens is copied only when CopyCameraSettings runs, not with each
 * pose.
 */
#include "character/presentation/cameras/MirrorCameraRig.h"

#include "character/presentation/cameras/CameraProjectionRig.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

#include <stdexcept>
#include <string>

namespace orvane {

void MirrorCameraRig::ApplyMode() {
    // The table sizes are checked too, because both tables are serialized and may hold fewer than
    // three rows.
    if (Mode < 0 || Mode > 2 || static_cast<size_t>(Mode) >= ScaleTable.size() ||
        static_cast<size_t>(Mode) >= FlipTable.size())
        throw std::out_of_range("MirrorCameraRig: mode " + std::to_string(Mode) + " is outside 0..2");
    Scale = ScaleTable[static_cast<size_t>(Mode)];
    Flip = FlipTable[static_cast<size_t>(Mode)];
    // Turns a flip of 1 into -1 and a flip of 0 into 1: mode 1 has Flip (1, 0, 1), which gives
    // (-1, 1, -1).
    RotationFactor = engine::Vector3::one() - Flip * 2.0f;
    CopyCameraSettings();
}

void MirrorCameraRig::CopyCameraSettings() {
    if (!MirrorCamera || !SourceCamera) return;
    MirrorCamera->set_orthographic(SourceCamera->orthographic());
    MirrorCamera->set_nearClipPlane(SourceCamera->nearClipPlane());
    MirrorCamera->set_farClipPlane(SourceCamera->farClipPlane());
    if (!SourceCamera->orthographic()) {
        MirrorCamera->set_fieldOfView(SourceCamera->fieldOfView());
        return;
    }
    MirrorCamera->set_orthographicSize(SourceCamera->orthographicSize());
    const auto mirrorRig = MirrorCamera->GetComponent<CameraProjectionRig>();
    if (!mirrorRig) return;
    const auto sourceRig = SourceCamera->GetComponent<CameraProjectionRig>();
    if (!sourceRig) {
        engine::Debug::LogWarning("MirrorCameraRig: the source camera has no projection rig to mirror", this);
        return;
    }
    // Negating both values keeps the rig's horizontal shear, where the two signs cancel in the
    // sine, and reverses the vertical one.
    mirrorRig->Angle = -sourceRig->Angle;
    mirrorRig->Factor = -sourceRig->Factor;
}

void MirrorCameraRig::UpdatePose() {
    if (!Reference) return;
    const engine::Transform& source = *SourceCamera->transform();
    const engine::Matrix4x4 w = Reference->worldToLocalMatrix();
    const engine::Vector3 p = w.MultiplyVector(source.position());
    const engine::Vector3 e = (w.rotation() * source.rotation()).eulerAngles();
    // Blend moves the factor of the flipped angles only: at 0 it stays -1, at 1 it becomes 0 and
    // at 2 it reaches 1.
    const engine::Quaternion mirrored =
        engine::Quaternion::Euler(engine::Vector3::Scale(e, RotationFactor + Flip * Blend));
    const engine::Vector3 local = LocalOffset + engine::Vector3::Scale(Scale, p);
    const engine::Matrix4x4 l = Reference->localToWorldMatrix();
    transform()->SetPositionAndRotation(l.MultiplyVector(local) + WorldOffset, l.rotation() * mirrored);
}

void MirrorCameraRig::CheckReference() {
    // Disabling stops the per-frame updates, but Start still goes on to ApplyMode, so the lens is
    // copied once.
    if (!Reference) set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MirrorCameraRig, MirrorCameraRig)
