/*
 * Builds an orthographic matrix from the camera's own lens values, adds a depth shear and sets the
 * result as the projection.
 */
#include "character/presentation/cameras/CameraProjectionRig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace orvane {

void CameraProjectionRig::Apply() {
    const float s = Camera->orthographicSize();
    const float a = Camera->aspect();
    engine::Matrix4x4 m =
        engine::Matrix4x4::Ortho(-s * a, s * a, -s, s, Camera->nearClipPlane(), Camera->farClipPlane());
    // With Factor 0.5, Angle 45 and a size of 5, g is 0.1 and both shear terms come to about
    // -0.071.
    const float g = Factor / s;
    const float radians = -Angle * engine::Mathf::Deg2Rad;
    m(0, 2) = std::sin(radians) * g;
    m(1, 2) = -std::cos(radians) * g;
    // Tested before the camera is touched, so a bad matrix leaves the previous projection in
    // place.
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i])) return;
    Camera->set_projectionMatrix(m);
}

void CameraProjectionRig::Reset() { Camera->ResetProjectionMatrix(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraProjectionRig, CameraProjectionRig)
