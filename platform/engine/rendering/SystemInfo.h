#pragma once
#include "engine/rendering/RenderTypes.h"

namespace engine {

// What the graphics device can do. The stand-in's device is the Windows one its projections model: it
// supports GPU instancing, uses a reversed depth buffer and every render texture format. Tests may change
// any of them.
class SystemInfo {
 public:
  static bool supportsInstancing();
  static bool usesReversedZBuffer();
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);

  static void SetSupportsInstancing(bool v);
  static void SetUsesReversedZBuffer(bool v);
  static void SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported);
  // The device of a fresh process.
  static void ResetForTests();
};

}  // namespace engine
