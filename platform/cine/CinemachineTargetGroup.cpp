/*
 * Keeps a weighted list of transforms and moves the group's own transform to their common position
 * on each update, optionally turning it to their blended rotation. Members with an empty reference
 * or a weight of at most 1e-4 are skipped by the same test in IsEmpty, the bounds, the position
 * and the rotation. That shared test must stay the same in each place, because the average relies
 * on IsEmpty to rule out a zero total weight.
 */
#include "cine/CinemachineTargetGroup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(cine::CinemachineTargetGroup, CinemachineTargetGroup)

namespace cine {

void CinemachineTargetGroup::AddMember(engine::Transform* t, float weight, float radius) {
  m_Targets.push_back(Target{engine::Ref<engine::Transform>(t), weight, radius});
}

void CinemachineTargetGroup::RemoveMember(engine::Transform* t) {
  const int i = FindMember(t);
  // Adding does not check for duplicates, so a transform added twice needs two removals.
  if (i >= 0) m_Targets.erase(m_Targets.begin() + i);
}

int CinemachineTargetGroup::FindMember(engine::Transform* t) const {
  for (size_t i = 0; i < m_Targets.size(); ++i)
    if (m_Targets[i].target.raw() == t) return static_cast<int>(i);
  return -1;
}

bool CinemachineTargetGroup::IsEmpty() const {
  for (const Target& m : m_Targets)
    if (m.target && m.weight > 1e-4f) return false;
  return true;
}

engine::Bounds CinemachineTargetGroup::BoundingBox() const {
  bool any = false;
  engine::Bounds b;
  for (const Target& m : m_Targets) {
    if (!m.target || m.weight <= 1e-4f) continue;
    const engine::Bounds mb(m.target->position(), engine::Vector3::one() * (m.radius * 2.0f));
    // The first counted member replaces the default bounds; encapsulating into them would pull
    // that box into the result.
    if (!any) b = mb;
    else b.Encapsulate(mb);
    any = true;
  }
  if (!any && transformPtr()) return engine::Bounds(transformPtr()->position(), engine::Vector3::zero());
  return b;
}

engine::Vector3 CinemachineTargetGroup::GroupPosition() const {
  if (IsEmpty()) return transformPtr() ? transformPtr()->position() : engine::Vector3::zero();
  if (m_PositionMode == PositionMode::GroupCenter) return BoundingBox().center();
  engine::Vector3 sum;
  float weights = 0.0f;
  for (const Target& m : m_Targets) {
    if (!m.target || m.weight <= 1e-4f) continue;
    sum = sum + m.target->position() * m.weight;
    weights += m.weight;
  }
  // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
  return sum / weights;
}

void CinemachineTargetGroup::DoUpdate() {
  engine::Transform* t = transformPtr();
  if (!t || IsEmpty()) return;
  t->set_position(GroupPosition());
  if (m_RotationMode == RotationMode::GroupAverage) {
    engine::Quaternion q = engine::Quaternion::identity();
    float weights = 0.0f;
    for (const Target& m : m_Targets) {
      if (!m.target || m.weight <= 1e-4f) continue;
      weights += m.weight;
      // A running average: the first member gets fraction 1 and replaces the identity, and weights
      // 1, 1, 2 give fractions 1, 1/2, 1/2.
      q = engine::Quaternion::Slerp(q, m.target->rotation(), m.weight / weights);
    }
    t->set_rotation(q);
  }
}

}  // namespace cine
