/*
 * Moves constrained objects toward a target blended from their sources, once per frame. Enabling a
 * constraint puts it on a shared list and, the first time, installs one player hook that evaluates
 * the listed constraints. Evaluation averages the sources that have a transform and a positive
 * weight, falls back to the rest pose when there are none, then goes from the current pose toward
 * that target by the overall weight, clamped to 0..1.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/animation/ParentConstraint.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/Player.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::ParentConstraint, ParentConstraint)
ENGINE_REGISTER_TYPE_NAMED(engine::PositionConstraint, PositionConstraint)

namespace engine {

namespace {

// Holds raw pointers, so a constraint must leave the list when it is disabled and again at
// destruction; otherwise the hook would reach a dead object.
std::vector<Constraint*>& ActiveConstraints() {
  // Never freed: components destroyed during static destruction at exit still find it.
  static auto* list = new std::vector<Constraint*>();
  return *list;
}

void EnsureConstraintHook() {
  static bool added = false;
  if (added) return;
  added = true;
  Player::AddHook(Player::Phase::PreLateUpdate, [] {
    // Evaluate may enable, disable or destroy constraints, which would invalidate iteration over
    // the live list. The copy keeps the loop stable, and each entry is checked again just before
    // its turn.
    std::vector<Ref<Constraint>> snapshot;
    for (Constraint* c : ActiveConstraints()) snapshot.emplace_back(c);
    for (auto& c : snapshot)
      if (c && c->isActiveAndEnabled()) Player::Guard([&] { c->Evaluate(); });
  });
}

// Axes outside the set keep their current value. With current 2, target 10 and weight 0.25, a
// chosen axis gives 2 + 8 * 0.25 = 4.
Vector3 PerAxis(const Vector3& current, const Vector3& target, Axis axes, float weight) {
  Vector3 out = current;
  for (int i = 0; i < 3; ++i)
    if (HasAxis(axes, i)) out[i] = current[i] + (target[i] - current[i]) * weight;
  return out;
}

}  // namespace

// --- Constraint ------------------------------------------------------------------

Constraint::~Constraint() { std::erase(ActiveConstraints(), this); }

void Constraint::OnEngineEnable() {
  // The flag prevents a second entry, which would apply the constraint twice per frame. Enabling
  // again after a disable appends at the end, so the order follows the latest enable.
  if (!registered_) ActiveConstraints().push_back(this);
  registered_ = true;
  EnsureConstraintHook();
}

void Constraint::OnEngineDisable() {
  std::erase(ActiveConstraints(), this);
  registered_ = false;
}

void Constraint::CheckIndex(int index) const {
  if (index < 0 || index >= sourceCount()) throw std::out_of_range("Constraint source index out of range");
}

int Constraint::AddSource(const ConstraintSource& source) {
  sources_.push_back(source);
  SourcesResized();
  return sourceCount() - 1;
}

void Constraint::RemoveSource(int index) {
  CheckIndex(index);
  sources_.erase(sources_.begin() + index);
  SourcesResized();
}

ConstraintSource Constraint::GetSource(int index) const {
  CheckIndex(index);
  return sources_[index];
}

void Constraint::SetSource(int index, const ConstraintSource& source) {
  CheckIndex(index);
  sources_[index] = source;
}

void Constraint::SetSources(const std::vector<ConstraintSource>& sources) {
  sources_ = sources;
  SourcesResized();
}

// --- PositionConstraint ----------------------------------------------------------

void PositionConstraint::Evaluate() {
  Transform* t = transformPtr();
  if (!constraintActive() || !t) return;
  float total = 0;
  Vector3 sum;
  for (const auto& s : sources_)
    if (Transform* src = s.sourceTransform().get(); src && s.weight() > 0) {
      sum = sum + src->position() * s.weight();
      total += s.weight();
    }
  Vector3 target;
  if (total > 0) {
    // Dividing by the total means weights need not add up to 1: x = 0 at weight 1 and x = 4 at
    // weight 3 give 12 / 4 = 3, before the offset.
    target = sum / total + translationOffset_;
  } else {
    // Without a contributing source the rest position is taken in the parent's space, or as a
    // world position for a root object, and the offset is not added.
    Transform* p = t->parentPtr();
    target = p ? p->TransformPoint(translationAtRest_) : translationAtRest_;
  }
  t->set_position(PerAxis(t->position(), target, translationAxis_, std::clamp(weight(), 0.0f, 1.0f)));
}

// --- ParentConstraint ------------------------------------------------------------

void ParentConstraint::SourcesResized() {
  translationOffsets_.resize(sources_.size());
  rotationOffsets_.resize(sources_.size());
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
  CheckIndex(index);
  return static_cast<size_t>(index) < translationOffsets_.size() ? translationOffsets_[index] : Vector3::zero();
}
void ParentConstraint::SetTranslationOffset(int index, const Vector3& v) {
  CheckIndex(index);
  // The offset lists can be shorter than the source list after loading, so they are grown before
  // the indexed write.
  SourcesResized();
  translationOffsets_[index] = v;
}
Vector3 ParentConstraint::GetRotationOffset(int index) const {
  CheckIndex(index);
  return static_cast<size_t>(index) < rotationOffsets_.size() ? rotationOffsets_[index] : Vector3::zero();
}
void ParentConstraint::SetRotationOffset(int index, const Vector3& v) {
  CheckIndex(index);
  SourcesResized();
  rotationOffsets_[index] = v;
}

void ParentConstraint::Evaluate() {
  Transform* t = transformPtr();
  if (!constraintActive() || !t) return;
  float total = 0;
  Vector3 pos;
  Quaternion rot = Quaternion::identity();
  for (size_t i = 0; i < sources_.size(); ++i) {
    Transform* src = sources_[i].sourceTransform().get();
    const float w = sources_[i].weight();
    if (!src || w <= 0) continue;
    // Offsets loaded from content may be fewer than the sources.
    const Vector3 p = src->TransformPoint(i < translationOffsets_.size() ? translationOffsets_[i] : Vector3::zero());
    // The offset is multiplied on the right, so it turns about the source's own axes.
    const Quaternion q =
        src->rotation() * Quaternion::Euler(i < rotationOffsets_.size() ? rotationOffsets_[i] : Vector3::zero());
    pos = pos + p * w;
    total += w;
    // Folds rotations into a running weighted blend; the first contributor is taken whole. With
    // weights 1, 1 and 2 the later steps use 1/2 and 2/4, so each source ends up with its share of
    // the total.
    rot = total == w ? q : Quaternion::Slerp(rot, q, w / total);
  }
  Vector3 targetPos;
  Quaternion targetRot;
  if (total > 0) {
    targetPos = pos / total;
    targetRot = rot;
  } else {
    Transform* p = t->parentPtr();
    targetPos = p ? p->TransformPoint(translationAtRest_) : translationAtRest_;
    targetRot = (p ? p->rotation() : Quaternion::identity()) * Quaternion::Euler(rotationAtRest_);
  }
  const float w = std::clamp(weight(), 0.0f, 1.0f);
  const Vector3 newPos = PerAxis(t->position(), targetPos, translationAxis_, w);
  Quaternion newRot;
  // With all axes driven the turn is one direct interpolation. A partial set has to go through
  // Euler angles, so that the axes left out can keep their current angles.
  if (rotationAxis_ == (Axis::X | Axis::Y | Axis::Z)) {
    newRot = Quaternion::Slerp(t->rotation(), targetRot, w);
  } else {
    const Vector3 cur = t->eulerAngles();
    const Vector3 to = targetRot.eulerAngles();
    Vector3 e = cur;
    for (int i = 0; i < 3; ++i)
      if (HasAxis(rotationAxis_, i)) e[i] = Mathf::LerpAngle(cur[i], to[i], w);
    newRot = Quaternion::Euler(e);
  }
  t->SetPositionAndRotation(newPos, newRot);
}

}  // namespace engine
