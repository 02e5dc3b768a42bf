#pragma once
#include "engine/animation/Constraint.h"

namespace engine {

// Moves its object to the weighted mean of its sources' positions, plus an offset, on the chosen axes.
class PositionConstraint : public Constraint {
 public:
  static void DescribeFields(Fields<PositionConstraint>& f) {
    f.Base<Constraint>()("translationAtRest", &PositionConstraint::translationAtRest_)(
        "translationOffset", &PositionConstraint::translationOffset_)("translationAxis", &PositionConstraint::translationAxis_);
  }
  Vector3 translationAtRest() const { return translationAtRest_; }
  void set_translationAtRest(const Vector3& v) { translationAtRest_ = v; }
  Vector3 translationOffset() const { return translationOffset_; }
  void set_translationOffset(const Vector3& v) { translationOffset_ = v; }
  Axis translationAxis() const { return translationAxis_; }
  void set_translationAxis(Axis a) { translationAxis_ = a; }

  void Evaluate() override;

 private:
  Vector3 translationAtRest_;
  Vector3 translationOffset_;
  Axis translationAxis_ = Axis::X | Axis::Y | Axis::Z;
};

}  // namespace engine
