/*
 * Picks a particle's colour from plain colours or gradients, as the mode says. The max slots
 * double as the single value: the one-colour mode reads colorMax_, the one-gradient mode
 * gradientMax_, and the min slots count only in the two-ended modes. A caller asks NeedsRandom
 * whether a draw is worth taking, then passes it to Evaluate.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/particles/Gradient.h"

namespace engine {

template <class T>
class Fields;

enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

// A particle colour: one colour, a gradient, or a random pick between two of them.
class MinMaxGradient {
 public:
  MinMaxGradient() = default;
  // Implicit, so a plain Color can initialise a MinMaxGradient, as the startColor setting does.
  MinMaxGradient(Color color) : colorMax_(color) {}  // NOLINT: converts like the engine's
  MinMaxGradient(const Gradient& gradient) : mode_(ParticleSystemGradientMode::Gradient), gradientMax_(gradient) {}  // NOLINT
  MinMaxGradient(Color min, Color max) : mode_(ParticleSystemGradientMode::TwoColors), colorMin_(min), colorMax_(max) {}

  ParticleSystemGradientMode mode() const { return mode_; }
  // Changing the mode leaves the stored colours and gradients alone, and their setters leave the
  // mode alone, so set_gradient shows nothing until the mode reads a gradient.
  void set_mode(ParticleSystemGradientMode m) { mode_ = m; }
  Color color() const { return colorMax_; }
  void set_color(Color c) { colorMax_ = c; }
  Color colorMin() const { return colorMin_; }
  void set_colorMin(Color c) { colorMin_ = c; }
  Color colorMax() const { return colorMax_; }
  void set_colorMax(Color c) { colorMax_ = c; }
  const Gradient& gradient() const { return gradientMax_; }
  void set_gradient(const Gradient& g) { gradientMax_ = g; }
  const Gradient& gradientMin() const { return gradientMin_; }
  void set_gradientMin(const Gradient& g) { gradientMin_ = g; }
  const Gradient& gradientMax() const { return gradientMax_; }
  void set_gradientMax(const Gradient& g) { gradientMax_ = g; }

  // The colour at time t (0..1) for a random pick 0..1.
  Color Evaluate(float t, float random = 1.0f) const {
    // With random left at 1, the two-ended modes give their max end.
    switch (mode_) {
      case ParticleSystemGradientMode::Color: return colorMax_;
      case ParticleSystemGradientMode::Gradient: return gradientMax_.Evaluate(t);
      case ParticleSystemGradientMode::TwoColors: return Color::Lerp(colorMin_, colorMax_, random);
      case ParticleSystemGradientMode::TwoGradients:
        return Color::Lerp(gradientMin_.Evaluate(t), gradientMax_.Evaluate(t), random);
      // The random pick takes the place of time here, so t is ignored: a pick of 0.25 reads the
      // gradient a quarter of the way along.
      case ParticleSystemGradientMode::RandomColor: return gradientMax_.Evaluate(random);
    }
    // Reached only when mode_ holds a number outside the enum.
    return colorMax_;
  }
  static void DescribeFields(Fields<MinMaxGradient>& f);

  bool NeedsRandom() const {
    return mode_ == ParticleSystemGradientMode::TwoColors || mode_ == ParticleSystemGradientMode::TwoGradients ||
           mode_ == ParticleSystemGradientMode::RandomColor;
  }

 private:
  ParticleSystemGradientMode mode_ = ParticleSystemGradientMode::Color;
  Color colorMin_ = Color::white();
  Color colorMax_ = Color::white();
  Gradient gradientMin_;
  Gradient gradientMax_;
};

}  // namespace engine
