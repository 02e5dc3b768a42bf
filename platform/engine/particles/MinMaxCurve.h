#pragma once
#include "engine/math/Mathf.h"

namespace engine {

template <class T>
class Fields;

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A particle value: one constant, or a random pick between two. (Curve modes are not simulated here;
// they evaluate as their constants times the multiplier.)
class MinMaxCurve {
 public:
  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMax_(constant) {}  // NOLINT: converts like the engine's
  MinMaxCurve(float min, float max) : mode_(ParticleSystemCurveMode::TwoConstants), constantMin_(min), constantMax_(max) {}

  ParticleSystemCurveMode mode() const { return mode_; }
  void set_mode(ParticleSystemCurveMode m) { mode_ = m; }
  float constant() const { return constantMax_; }
  void set_constant(float v) { constantMax_ = v; }
  float constantMin() const { return constantMin_; }
  void set_constantMin(float v) { constantMin_ = v; }
  float constantMax() const { return constantMax_; }
  void set_constantMax(float v) { constantMax_ = v; }
  float curveMultiplier() const { return curveMultiplier_; }
  void set_curveMultiplier(float v) { curveMultiplier_ = v; }

  // The value for a random pick 0..1 (used only between two values).
  float Evaluate(float random) const {
    switch (mode_) {
      case ParticleSystemCurveMode::Constant: return constantMax_;
      case ParticleSystemCurveMode::TwoConstants: return Mathf::Lerp(constantMin_, constantMax_, random);
      case ParticleSystemCurveMode::Curve: return constantMax_ * curveMultiplier_;
      case ParticleSystemCurveMode::TwoCurves: return Mathf::Lerp(constantMin_, constantMax_, random) * curveMultiplier_;
    }
    return constantMax_;
  }
  bool NeedsRandom() const {
    return mode_ == ParticleSystemCurveMode::TwoConstants || mode_ == ParticleSystemCurveMode::TwoCurves;
  }

  static void DescribeFields(Fields<MinMaxCurve>& f);
  friend bool operator==(const MinMaxCurve&, const MinMaxCurve&) = default;

 private:
  ParticleSystemCurveMode mode_ = ParticleSystemCurveMode::Constant;
  float constantMin_ = 0.0f;
  float constantMax_ = 0.0f;
  float curveMultiplier_ = 1.0f;
};

}  // namespace engine
