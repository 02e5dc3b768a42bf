#pragma once
#include "engine/rendering/RenderTypes.h"

namespace engine {

// The project's player settings that the runtime reads: the colour space QualitySettings::activeColorSpace
// reports (linear; a project setting, so only tests change it).
class PlayerSettings {
 public:
  static ColorSpace colorSpace();
  static void set_colorSpace(ColorSpace space);
};

}  // namespace engine
