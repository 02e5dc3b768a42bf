#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

template <class T>
class Fields;

struct GradientColorKey {
  Color color;
  float time = 0.0f;
  GradientColorKey() = default;
  GradientColorKey(Color c, float t) : color(c), time(t) {}
  static void DescribeFields(Fields<GradientColorKey>& f);
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
  GradientAlphaKey() = default;
  GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
  static void DescribeFields(Fields<GradientAlphaKey>& f);
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour keys and alpha keys over 0..1, evaluated by blending (or stepping to) the keys around a time.
// A new gradient is white and opaque from 0 to 1.
class Gradient {
 public:
  Gradient();

  // Keys are kept sorted by time (stable for equal times).
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  void set_colorKeys(std::vector<GradientColorKey> keys);
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  void set_alphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  GradientMode mode() const { return mode_; }
  void set_mode(GradientMode m) { mode_ = m; }

  Color Evaluate(float time) const;

  static void DescribeFields(Fields<Gradient>& f);
  friend bool operator==(const Gradient& a, const Gradient& b);

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
