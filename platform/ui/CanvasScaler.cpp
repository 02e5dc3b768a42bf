/*
 * Works out one scale factor and one reference pixels-per-unit value for the canvas on the same
 * object and pushes them to it. Handle runs on enable and on each update, picks a handler from the
 * canvas's render mode and then the scale mode, and the handlers finish in the two setters at the
 * end. Those setters remember the last value applied, so an unchanged result does not touch the
 * canvas.
 */
#include "ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Mathf.h"
#include "ui/Canvas.h"

ENGINE_REGISTER_TYPE_NAMED(ui::CanvasScaler, CanvasScaler)

namespace ui {

using engine::Mathf;
using engine::Vector2;

engine::Ref<Canvas> CanvasScaler::canvas() const { return GetComponent<Canvas>(); }

void CanvasScaler::set_referenceResolution(Vector2 v) {
  // The engine keeps both sides at least a small positive value.
  constexpr float kMin = 0.00001f;
  // These sides are divisors in the screen-size mode, so zero would give an infinite ratio and a
  // negative side an undefined logarithm.
  referenceResolution_ = Vector2(v.x < kMin ? kMin : v.x, v.y < kMin ? kMin : v.y);
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable() {
  // These are the values the two cached fields start with, so a scaler that applied nothing else
  // leaves the canvas untouched.
  SetScaleFactor(1.0f);
  SetReferencePixelsPerUnit(100.0f);
}

void CanvasScaler::Handle() {
  const engine::Ref<Canvas> c = canvas();
  // A nested canvas is left alone; the scaler acts on a root canvas.
  if (!c || !c->isRootCanvas()) return;
  if (c->renderMode() == RenderMode::WorldSpace) {
    HandleWorldCanvas();
    return;
  }
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize: HandleConstantPixelSize(); break;
    case ScaleMode::ScaleWithScreenSize: HandleScaleWithScreenSize(); break;
    case ScaleMode::ConstantPhysicalSize: HandleConstantPhysicalSize(); break;
  }
}

void CanvasScaler::HandleWorldCanvas() {
  SetScaleFactor(dynamicPixelsPerUnit_);
  SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::HandleConstantPixelSize() {
  SetScaleFactor(scaleFactor_);
  SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::HandleScaleWithScreenSize() {
  const engine::Ref<Canvas> c = canvas();
  const Vector2 screen = c ? c->renderingDisplaySize()
                           : Vector2(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
  float scale = 0.0f;
  switch (screenMatchMode_) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float logW = std::log2(screen.x / referenceResolution_.x);
      const float logH = std::log2(screen.y / referenceResolution_.y);
      // Blending logarithms makes doubling and halving cancel out. For a 1600x300 screen against
      // 800x600 with match 0.5, the logs are 1 and -1, giving 0 and a scale of 1, where averaging
      // 2 and 0.5 would give 1.25.
      const float logScale = Mathf::Lerp(logW, logH, matchWidthOrHeight_);
      scale = std::pow(2.0f, logScale);
      break;
    }
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area on screen: 1600x600 against 800x600 gives
      // min(2, 1) = 1, while Shrink gives 2.
      scale = Mathf::Min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
      break;
    case ScreenMatchMode::Shrink:
      scale = Mathf::Max(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
      break;
  }
  SetScaleFactor(scale);
  SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::HandleConstantPhysicalSize() {
  const float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : fallbackScreenDPI_;
  float target = 72.0f;
  switch (physicalUnit_) {
    case Unit::Centimeters: target = 2.54f; break;
    case Unit::Millimeters: target = 25.4f; break;
    case Unit::Inches: target = 1.0f; break;
    case Unit::Points: target = 72.0f; break;
    case Unit::Picas: target = 6.0f; break;
  }
  SetScaleFactor(dpi / target);
  // At 96 dpi in points, the scale is 96 / 72 = 1.333 and the default 100 pixels per unit becomes
  // 100 * 72 / 96 = 75.
  SetReferencePixelsPerUnit(referencePixelsPerUnit_ * target / defaultSpriteDPI_);
}

void CanvasScaler::SetScaleFactor(float scaleFactor) {
  if (scaleFactor == prevScaleFactor_) return;
  if (const engine::Ref<Canvas> c = canvas()) c->set_scaleFactor(scaleFactor);
  prevScaleFactor_ = scaleFactor;
}

void CanvasScaler::SetReferencePixelsPerUnit(float referencePixelsPerUnit) {
  if (referencePixelsPerUnit == prevReferencePixelsPerUnit_) return;
  if (const engine::Ref<Canvas> c = canvas()) c->set_referencePixelsPerUnit(referencePixelsPerUnit);
  prevReferencePixelsPerUnit_ = referencePixelsPerUnit;
}

}  // namespace ui
