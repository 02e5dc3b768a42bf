#include "motor/samples/walkers/LookControl.h"

#include "engine/core/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace orvane {

using engine::Mathf;
using engine::Quaternion;

// The clamped rotation keeps y, z and w and gets the x that makes x / w the tangent of half the
// clamped pitch, scaled to a unit rotation.
Quaternion LookControl::ClampPitch(Quaternion q, float minPitch, float maxPitch) {
    if (q.w < 0.0f) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
    const float angle = 2.0f * Mathf::Rad2Deg * std::atan2(q.x, q.w);
    const float clamped = Mathf::Clamp(angle, minPitch, maxPitch);
    if (clamped == angle) return q.normalized();
    const float half = clamped * Mathf::Deg2Rad * 0.5f;
    const float c = std::cos(half);
    Quaternion r(std::sin(half) * q.w, q.y * c, q.z * c, q.w * c);
    // A pure half turn about x (w, y and z all 0): the clamped pitch alone.
    if (Quaternion::Dot(r, r) < 1e-12f) r = Quaternion(std::sin(half), 0.0f, 0.0f, c);
    return r.normalized();
}

void LookControl::PollCursorKeys(bool& locked, engine::KeyCode unlockKey) {
    if (engine::Input::GetKeyUp(unlockKey)) locked = false;
    else if (engine::Input::GetMouseButtonUp(0)) locked = true;
    engine::Cursor::set_lockState(locked ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    engine::Cursor::set_visible(!locked);
}

void LookControl::FreeCursor() {
    engine::Cursor::set_lockState(engine::CursorLockMode::None);
    engine::Cursor::set_visible(true);
}

}  // namespace orvane
