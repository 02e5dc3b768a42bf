/*
 * Turns a path position in waypoint units into a world-space point. StandardizePos brings the
 * position into range, its whole part selects a segment and its fraction the place on the curve,
 * and the object's transform takes the result to world space.
 */
#include "cine/CinemachineSmoothPath.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(cine::CinemachineSmoothPath, CinemachineSmoothPath)

namespace cine {

float CinemachineSmoothPath::MaxPos() const {
  const int n = static_cast<int>(m_Waypoints.size());
  if (n < 2) return 0.0f;
  // A loop has one more segment, from the last waypoint to the first: four waypoints give 4 looped
  // and 3 open.
  return static_cast<float>(m_Looped ? n : n - 1);
}

float CinemachineSmoothPath::StandardizePos(float pos) const {
  const float max = MaxPos();
  if (max <= 0.0f || !std::isfinite(pos)) return 0.0f;
  if (m_Looped) {
    float p = std::fmod(pos, max);
    // fmod keeps the sign of pos: with max 4, -1 stays -1 and becomes 3 here.
    if (p < 0.0f) p += max;
    return p;
  }
  return pos < 0.0f ? 0.0f : (pos > max ? max : pos);
}

engine::Vector3 CinemachineSmoothPath::EvaluatePositionAtUnit(float pos) const {
  const engine::Transform* t = transformPtr();
  const int n = static_cast<int>(m_Waypoints.size());
  engine::Vector3 local;
  if (n == 1) {
    local = m_Waypoints[0].position;
  } else if (n >= 2) {
    const float p = StandardizePos(pos);
    int i = static_cast<int>(std::floor(p));
    // The open path's end belongs to the last segment: with four waypoints, p = 3 gives i = 2 and
    // u = 1.
    if (i >= static_cast<int>(MaxPos())) i = static_cast<int>(MaxPos()) - 1;
    const float u = p - static_cast<float>(i);
    auto at = [&](int k) {
      if (m_Looped) return m_Waypoints[static_cast<size_t>(((k % n) + n) % n)].position;
      // Past either end of an open path the end waypoint is repeated.
      return m_Waypoints[static_cast<size_t>(k < 0 ? 0 : (k >= n ? n - 1 : k))].position;
    };
    const engine::Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Catmull-Rom through p1 and p2.
    const float u2 = u * u, u3 = u2 * u;
    local = (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
             (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
            0.5f;
  } else {
    return t ? t->position() : engine::Vector3::zero();
  }
  return t ? t->TransformPoint(local) : local;
}

}  // namespace cine
