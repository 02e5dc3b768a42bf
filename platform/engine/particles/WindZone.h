#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/Fields.h"

namespace engine {

enum class WindZoneMode { Directional = 0, Spherical = 1 };

// A wind source for trees and particles. The stand-in simulates no wind: it keeps the values set.
class WindZone : public Component {
 public:
  WindZoneMode mode() const { return mode_; }
  void set_mode(WindZoneMode m) { mode_ = m; }
  // The main strength; negative values blow the other way.
  float windMain() const { return windMain_; }
  void set_windMain(float v) { windMain_ = v; }
  float windTurbulence() const { return windTurbulence_; }
  void set_windTurbulence(float v) { windTurbulence_ = v; }

  static void DescribeFields(Fields<WindZone>& f) {
    f("mode", &WindZone::mode_)("windMain", &WindZone::windMain_)("windTurbulence", &WindZone::windTurbulence_);
  }

 private:
  WindZoneMode mode_ = WindZoneMode::Directional;
  float windMain_ = 1.0f;
  float windTurbulence_ = 1.0f;
};

}  // namespace engine
