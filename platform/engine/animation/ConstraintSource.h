/*
 * Pairs a followed transform with its blend weight, as plain data that constraints store by value
 * and read on each evaluation.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace engine {

// A transform a constraint follows, with its share of the blend.
struct ConstraintSource {
  ConstraintSource() = default;
  ConstraintSource(const Ref<Transform>& t, float w) : sourceTransform_(t), weight_(w) {}

  Ref<Transform> sourceTransform() const { return sourceTransform_; }
  void set_sourceTransform(const Ref<Transform>& t) { sourceTransform_ = t; }
  float weight() const { return weight_; }
  void set_weight(float w) { weight_ = w; }

  static void DescribeFields(Fields<ConstraintSource>& f) {
    f("sourceTransform", &ConstraintSource::sourceTransform_)("weight", &ConstraintSource::weight_);
  }

  Ref<Transform> sourceTransform_;
  // Starts at zero, and constraints skip sources without a positive weight, so a default-built
  // source has no pull until a weight is set.
  float weight_ = 0.0f;
};

}  // namespace engine
