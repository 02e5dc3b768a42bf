#pragma once
#include <cstdint>

#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"

namespace render {

// The settings asset of the scene effect (a closed pipeline effect that thickens the air with
// distance): a quality mode and three values. Validate clamps them into range and rebuilds the data
// derived from them; an effect takes the settings when it is enabled.
class SceneEffectSettings : public engine::ScriptableObject {
 public:
  // Quality: 0 full, 1 reduced, 2 low (clamped to 0..2).
  int32_t mode = 0;
  // Strength of the effect (clamped to 0..100).
  float intensity = 1.0f;
  // Where the effect begins (at least 0) and where it is full (at least the start).
  float startDistance = 0.0f;
  float endDistance = 100.0f;

  SceneEffectSettings() { Rebuild(); }

  void Validate();
  // Derived data, as of the last validation (or construction).
  int32_t sampleCount() const { return sampleCount_; }
  float inverseRange() const { return inverseRange_; }
  int32_t validationCount() const { return validations_; }

  static void DescribeFields(engine::Fields<SceneEffectSettings>& f) {
    using S = SceneEffectSettings;
    f("mode", &S::mode)("intensity", &S::intensity)("startDistance", &S::startDistance)(
        "endDistance", &S::endDistance);
  }

 private:
  void Rebuild();
  int32_t sampleCount_ = 0;
  float inverseRange_ = 0.0f;
  int32_t validations_ = 0;
};

}  // namespace render
