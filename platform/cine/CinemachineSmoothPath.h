#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Math.h"
#include "engine/serialization/Fields.h"

namespace cine {

// A path through waypoints in the object's local space. Positions are in waypoint units (0 at the
// first waypoint, 1 at the second, ...); between waypoints the path is a Catmull-Rom curve.
class CinemachineSmoothPath : public engine::MonoBehaviour {
 public:
  struct Waypoint {
    engine::Vector3 position;
    float roll = 0.0f;
    static void DescribeFields(engine::Fields<Waypoint>& f) { f("position", &Waypoint::position)("roll", &Waypoint::roll); }
  };
  std::vector<Waypoint> m_Waypoints;
  bool m_Looped = false;

  float MinPos() const { return 0.0f; }
  float MaxPos() const;
  // Clamped (or wrapped when looped) to the path.
  float StandardizePos(float pos) const;
  // World-space point at a path position; the object's position when there are no waypoints.
  engine::Vector3 EvaluatePositionAtUnit(float pos) const;
  engine::Vector3 EvaluatePosition(float pos) const { return EvaluatePositionAtUnit(pos); }
  // Call after moving waypoints.
  void InvalidateDistanceCache() { ++pathVersion_; }
  int32_t pathVersion() const { return pathVersion_; }

  static void DescribeFields(engine::Fields<CinemachineSmoothPath>& f) {
    f("m_Waypoints", &CinemachineSmoothPath::m_Waypoints)("m_Looped", &CinemachineSmoothPath::m_Looped);
  }

 private:
  int32_t pathVersion_ = 0;
};

}  // namespace cine
