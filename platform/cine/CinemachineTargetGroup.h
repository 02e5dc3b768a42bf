#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/serialization/Fields.h"

namespace cine {

// A group of weighted transforms; while enabled its transform follows the group (in Update).
class CinemachineTargetGroup : public engine::MonoBehaviour {
 public:
  struct Target {
    engine::Ref<engine::Transform> target;
    float weight = 1.0f;
    float radius = 0.0f;
    static void DescribeFields(engine::Fields<Target>& f) {
      f("target", &Target::target)("weight", &Target::weight)("radius", &Target::radius);
    }
  };
  enum class PositionMode : int32_t { GroupCenter = 0, GroupAverage = 1 };
  enum class RotationMode : int32_t { Manual = 0, GroupAverage = 1 };

  std::vector<Target> m_Targets;
  PositionMode m_PositionMode = PositionMode::GroupCenter;
  RotationMode m_RotationMode = RotationMode::Manual;

  void AddMember(engine::Transform* t, float weight, float radius);
  void RemoveMember(engine::Transform* t);
  // Index of the member, -1 when absent.
  int FindMember(engine::Transform* t) const;
  // No member with a live transform and a positive weight.
  bool IsEmpty() const;
  // Centre of the members' bounds (GroupCenter) or their weighted average (GroupAverage);
  // the group's own position when empty.
  engine::Vector3 GroupPosition() const;
  engine::Bounds BoundingBox() const;
  void DoUpdate();
  void Update() override { DoUpdate(); }

  static void DescribeFields(engine::Fields<CinemachineTargetGroup>& f) {
    f("m_Targets", &CinemachineTargetGroup::m_Targets)("m_PositionMode", &CinemachineTargetGroup::m_PositionMode)(
        "m_RotationMode", &CinemachineTargetGroup::m_RotationMode);
  }
};

}  // namespace cine
