/*
 * Counts captures and keeps the latest render texture target in one process-wide slot. Capturing
 * into a render texture records the target without drawing to it; capturing as a texture builds a
 * new one of the screen's size.
 */
#include "engine/rendering/ScreenCapture.h"

#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"

namespace engine {

namespace {
Ref<RenderTexture>& LastTarget() {
  static Ref<RenderTexture> t;
  return t;
}
}  // namespace

void ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture* target) {
  if (!target) throw std::invalid_argument("ScreenCapture: target is null");
  ++captures_;
  LastTarget() = Ref<RenderTexture>(target);
}

Ref<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  ++captures_;
  Ref<Texture2D> tex = Object::New<Texture2D>(Screen::width(), Screen::height());
  const Camera* cam = Camera::main();
  Color c = cam ? cam->backgroundColor() : Color::black();
  // Forces an opaque result even when the camera's background has alpha 0.
  c.a = 1.0f;
  // The frame is the camera's clear colour: one value, not a texel array of the screen's size.
  tex->Fill(c);
  tex->Apply();
  return tex;
}

RenderTexture* ScreenCapture::lastTarget() { return LastTarget().get(); }

void ScreenCapture::ResetForTests() {
  captures_ = 0;
  LastTarget() = {};
}

}  // namespace engine
