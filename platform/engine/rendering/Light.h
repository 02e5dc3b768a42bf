/*
 * Holds the settings of a light as plain values behind getters and setters, and does no lighting
 * itself. DescribeFields lists the same members for the serializer, so a setting reaches a light
 * either through its setter or through the described fields.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/serialization/Fields.h"

namespace engine {

class Light : public Behaviour {
 public:
  LightType type() const { return type_; }
  void set_type(LightType t) { type_ = t; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  // A negative intensity becomes 0, so -2 stores 0 while 1.5 is kept. The other setters store what
  // they are given.
  void set_intensity(float v) { intensity_ = v < 0.0f ? 0.0f : v; }
  float range() const { return range_; }
  void set_range(float v) { range_ = v; }
  float spotAngle() const { return spotAngle_; }
  void set_spotAngle(float v) { spotAngle_ = v; }
  LightShadows shadows() const { return shadows_; }
  void set_shadows(LightShadows s) { shadows_ = s; }
  float shadowStrength() const { return shadowStrength_; }
  void set_shadowStrength(float v) { shadowStrength_ = v; }
  float shadowBias() const { return shadowBias_; }
  void set_shadowBias(float v) { shadowBias_ = v; }
  int32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(int32_t v) { cullingMask_ = v; }
  float bounceIntensity() const { return bounceIntensity_; }
  void set_bounceIntensity(float v) { bounceIntensity_ = v; }

  // The strings are the keys that serialized data is matched by, so changing one cuts the link to
  // data written under the old key.
  static void DescribeFields(Fields<Light>& f) {
    f("type", &Light::type_)("color", &Light::color_)("intensity", &Light::intensity_)("range", &Light::range_)(
        "spotAngle", &Light::spotAngle_)("shadows", &Light::shadows_)("shadowStrength", &Light::shadowStrength_)("shadowBias", &Light::shadowBias_)(
        "cullingMask", &Light::cullingMask_)("bounceIntensity", &Light::bounceIntensity_);
  }

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LightShadows shadows_ = LightShadows::None;
  float shadowStrength_ = 1.0f;
  float shadowBias_ = 0.05f;
  // -1 has all 32 bits set, so a test against any single layer bit succeeds.
  int32_t cullingMask_ = -1;
  float bounceIntensity_ = 1.0f;
};

}  // namespace engine
