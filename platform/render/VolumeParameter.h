/*
 * Pairs a setting's value with a flag saying whether it overrides. Both direct writes and Override
 * go through the virtual set_value, so the limited types apply their range on either route, and
 * their constructors apply it to the starting value. Reading the value does not look at the flag.
 */
#pragma once
#include <algorithm>

#include "engine/math/Math.h"

namespace render {

// A post-processing value with its override flag; plain values, copied as the game saves and restores them.
template <class T>
class VolumeParameter {
 public:
  VolumeParameter() = default;
  explicit VolumeParameter(T value, bool overrideState = false) : value_(value), overrideState_(overrideState) {}
  virtual ~VolumeParameter() = default;

  T value() const { return value_; }
  virtual void set_value(T v) { value_ = v; }
  bool overrideState() const { return overrideState_; }
  void set_overrideState(bool v) { overrideState_ = v; }
  // Sets the value and turns the override on.
  void Override(T v) {
    // Dispatches to the derived setter: Override(2) on a parameter limited to 0..1 stores 1.
    overrideState_ = true;
    set_value(v);
  }

 protected:
  T value_{};
  bool overrideState_ = false;
};

using BoolParameter = VolumeParameter<bool>;
using FloatParameter = VolumeParameter<float>;
using Vector2Parameter = VolumeParameter<engine::Vector2>;

class ClampedFloatParameter : public VolumeParameter<float> {
 public:
  // The base is initialised before the members, so the clamp must use the arguments, which hide
  // the members of the same name. std::clamp requires min to be no greater than max.
  ClampedFloatParameter(float value, float min, float max, bool overrideState = false)
      : VolumeParameter<float>(std::clamp(value, min, max), overrideState), min(min), max(max) {}
  void set_value(float v) override { value_ = std::clamp(v, min, max); }
  float min;
  float max;
};

class MinFloatParameter : public VolumeParameter<float> {
 public:
  // Has no upper limit: with min 0, a value of -3 becomes 0 and 50 stays 50.
  MinFloatParameter(float value, float min, bool overrideState = false)
      : VolumeParameter<float>(std::max(value, min), overrideState), min(min) {}
  void set_value(float v) override { value_ = std::max(v, min); }
  float min;
};

class ColorParameter : public VolumeParameter<engine::Color> {
 public:
  explicit ColorParameter(engine::Color value, bool hdr = false, bool showAlpha = true, bool showEyeDropper = true,
                          bool overrideState = false)
      : VolumeParameter<engine::Color>(value, overrideState), hdr(hdr), showAlpha(showAlpha),
        showEyeDropper(showEyeDropper) {}
  // These flags do not touch the value; a colour is stored as given whatever they say.
  bool hdr;
  bool showAlpha;
  bool showEyeDropper;
};

}  // namespace render
