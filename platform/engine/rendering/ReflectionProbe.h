/*
 * Keeps a reflection probe's settings as described fields, next to a running count that stands in
 * for rendering.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/serialization/Fields.h"

namespace engine {

class Texture;

// A reflection probe; RenderProbe counts the requests and returns their ids.
class ReflectionProbe : public Behaviour {
 public:
  Vector3 size() const { return size_; }
  void set_size(Vector3 v) { size_ = v; }
  float intensity() const { return intensity_; }
  void set_intensity(float v) { intensity_ = v; }
  int32_t resolution() const { return resolution_; }
  void set_resolution(int32_t v) { resolution_ = v; }
  // The incremented count is itself the id, so the first request returns 1.
  int32_t RenderProbe() { return ++renders_; }
  // Requests count as finished at once: after two calls to RenderProbe, ids 1 and 2 give true and
  // 3 gives false.
  bool IsFinishedRendering(int32_t renderId) const { return renderId <= renders_; }
  int32_t renderCount() const { return renders_; }

  static void DescribeFields(Fields<ReflectionProbe>& f) {
    f("size", &ReflectionProbe::size_)("intensity", &ReflectionProbe::intensity_)(
        "resolution", &ReflectionProbe::resolution_);
  }

 private:
  Vector3 size_{10.0f, 10.0f, 10.0f};
  float intensity_ = 1.0f;
  int32_t resolution_ = 128;
  // Left out of DescribeFields, so the count is run-time state and not a described field.
  int32_t renders_ = 0;
};

}  // namespace engine
