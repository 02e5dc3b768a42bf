#pragma once
#include "engine/rendering/RenderTypes.h"

namespace engine {

// What the graphics device supports. The headless device supports every render texture format;
// tests may take a format away.
class SystemInfo {
 public:
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);
  static void SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported);
};

}  // namespace engine
