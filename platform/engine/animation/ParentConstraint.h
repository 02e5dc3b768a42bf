/*
 * Holds the settings of a constraint that makes an object follow its sources as a child would: a
 * rest pose, the driven axes, and one translation and one rotation offset per source. The offset
 * lists run parallel to the inherited source list, and the SourcesResized override matches their
 * lengths when sources are added, removed or replaced as a whole.
 */
#pragma once
#include "engine/animation/Constraint.h"

namespace engine {

// Moves and turns its object as if it were a child of its sources (blended by weight), each source
// with its own translation offset (in the source's space) and rotation offset (Euler degrees).
class ParentConstraint : public Constraint {
 public:
  static void DescribeFields(Fields<ParentConstraint>& f) {
    f.Base<Constraint>()("translationAtRest", &ParentConstraint::translationAtRest_)(
        "rotationAtRest", &ParentConstraint::rotationAtRest_)("translationAxis", &ParentConstraint::translationAxis_)(
        "rotationAxis", &ParentConstraint::rotationAxis_)("translationOffsets", &ParentConstraint::translationOffsets_)(
        "rotationOffsets", &ParentConstraint::rotationOffsets_);
  }
  Vector3 translationAtRest() const { return translationAtRest_; }
  void set_translationAtRest(const Vector3& v) { translationAtRest_ = v; }
  Vector3 rotationAtRest() const { return rotationAtRest_; }
  void set_rotationAtRest(const Vector3& v) { rotationAtRest_ = v; }
  Axis translationAxis() const { return translationAxis_; }
  void set_translationAxis(Axis a) { translationAxis_ = a; }
  Axis rotationAxis() const { return rotationAxis_; }
  void set_rotationAxis(Axis a) { rotationAxis_ = a; }

  // Throws std::out_of_range for an index without a source; a source that has no stored offset yet
  // reads as zero.
  Vector3 GetTranslationOffset(int index) const;
  void SetTranslationOffset(int index, const Vector3& v);
  Vector3 GetRotationOffset(int index) const;
  void SetRotationOffset(int index, const Vector3& v);
  const std::vector<Vector3>& translationOffsets() const { return translationOffsets_; }
  const std::vector<Vector3>& rotationOffsets() const { return rotationOffsets_; }

  void Evaluate() override;

 protected:
  void SourcesResized() override;

 private:
  // The rest pose is relative to the parent, with rotation in Euler degrees, and applies only
  // while no source contributes.
  Vector3 translationAtRest_;
  Vector3 rotationAtRest_;
  Axis translationAxis_ = Axis::X | Axis::Y | Axis::Z;
  Axis rotationAxis_ = Axis::X | Axis::Y | Axis::Z;
  // Indexed like the sources. Loading can leave either list shorter, so readers must check its
  // size first.
  std::vector<Vector3> translationOffsets_;
  std::vector<Vector3> rotationOffsets_;
};

}  // namespace engine
