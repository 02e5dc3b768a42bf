/*
 * Defines effects as bundles of parameters that a profile holds through base-class pointers, with
 * Clone copying an effect without losing its concrete type.
 */
#pragma once
#include <memory>
#include <string>

#include "render/VolumeParameter.h"

namespace render {

// One effect of a volume profile.
class VolumeComponent {
 public:
  virtual ~VolumeComponent() = default;
  bool active = true;
  virtual std::unique_ptr<VolumeComponent> Clone() const = 0;
  virtual std::string displayName() const = 0;
};

template <class Derived>
class VolumeComponentOf : public VolumeComponent {
 public:
  // The cast holds only when a class passes itself as Derived, as the effects below do. Derived
  // must be copyable.
  std::unique_ptr<VolumeComponent> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class Vignette : public VolumeComponentOf<Vignette> {
 public:
  // The flags are hdr, showAlpha and showEyeDropper, in that order.
  ColorParameter color{engine::Color::black(), false, false, true};
  Vector2Parameter center{engine::Vector2(0.5f, 0.5f)};
  ClampedFloatParameter intensity{0.0f, 0.0f, 1.0f};
  ClampedFloatParameter smoothness{0.2f, 0.01f, 1.0f};
  BoolParameter rounded{false};
  std::string displayName() const override { return "Vignette"; }
  // False by default, as intensity starts at 0. Neither the active field nor the override flag is
  // consulted.
  bool IsActive() const { return intensity.value() > 0.0f; }
};

// VolumeProfile::SetAllOverrides names each parameter by hand, so one added here must be added
// there too.
class ColorAdjustments : public VolumeComponentOf<ColorAdjustments> {
 public:
  FloatParameter postExposure{0.0f};
  ClampedFloatParameter contrast{0.0f, -100.0f, 100.0f};
  ColorParameter colorFilter{engine::Color::white(), true, false, true};
  ClampedFloatParameter hueShift{0.0f, -180.0f, 180.0f};
  ClampedFloatParameter saturation{0.0f, -100.0f, 100.0f};
  std::string displayName() const override { return "Color Adjustments"; }
};

}  // namespace render
