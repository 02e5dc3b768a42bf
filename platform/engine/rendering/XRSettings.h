#pragma once
#include "engine/rendering/RenderTypes.h"

namespace engine {

// Head-mounted display rendering. The stand-in has no headset: XR is off unless a test turns it on,
// and the eye texture is described by a settable descriptor (1920 x 1080, ARGB32, by default).
class XRSettings {
 public:
  static bool enabled();
  static void set_enabled(bool v);
  static RenderTextureDescriptor eyeTextureDesc();
  static void SetEyeTextureDesc(const RenderTextureDescriptor& desc);
  // Off, with the default eye texture.
  static void Reset();
};

}  // namespace engine
