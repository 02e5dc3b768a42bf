#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/rendering/Texture.h"

namespace engine {

class RenderTexture;
class Texture2D;

// Captures of the screen: the stand-in has no pixels to copy, so a capture fills the target with
// the main camera's background colour (black without one) and is counted.
class ScreenCapture {
 public:
  static void CaptureScreenshotIntoRenderTexture(RenderTexture* target);
  static Ref<Texture2D> CaptureScreenshotAsTexture();
  static int32_t captureCount() { return captures_; }
  static RenderTexture* lastTarget();
  // No captures and no last target, as in a fresh process.
  static void ResetForTests();

 private:
  static inline int32_t captures_ = 0;
};

}  // namespace engine
