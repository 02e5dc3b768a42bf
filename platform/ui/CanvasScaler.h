#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/UIBehaviour.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class Canvas;

// Sets its canvas's scale factor every frame from the screen size (or a constant), as the engine's
// scaler does. A subclass may replace any of the handlers.
class CanvasScaler : public UIBehaviour {
 public:
  static void DescribeFields(engine::Fields<CanvasScaler>& f);
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  CanvasScaler() : UIBehaviour(true) {}

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void set_uiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float v) { scaleFactor_ = v > 0.01f ? v : 0.01f; }
  engine::Vector2 referenceResolution() const { return referenceResolution_; }
  void set_referenceResolution(engine::Vector2 v);
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void set_screenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void set_matchWidthOrHeight(float v) { matchWidthOrHeight_ = v; }
  Unit physicalUnit() const { return physicalUnit_; }
  void set_physicalUnit(Unit u) { physicalUnit_ = u; }
  float fallbackScreenDPI() const { return fallbackScreenDPI_; }
  void set_fallbackScreenDPI(float v) { fallbackScreenDPI_ = v; }
  float defaultSpriteDPI() const { return defaultSpriteDPI_; }
  void set_defaultSpriteDPI(float v) { defaultSpriteDPI_ = v > 1.0f ? v : 1.0f; }
  float dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
  void set_dynamicPixelsPerUnit(float v) { dynamicPixelsPerUnit_ = v; }

  // The canvas this scaler drives (the one on its object).
  engine::Ref<Canvas> canvas() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Handle(); }

  // Computes and applies the scale for the current mode.
  virtual void Handle();
  virtual void HandleWorldCanvas();
  virtual void HandleConstantPixelSize();
  virtual void HandleScaleWithScreenSize();
  virtual void HandleConstantPhysicalSize();

 protected:
  // Applies a scale factor / reference pixels per unit to the canvas when it changed.
  void SetScaleFactor(float scaleFactor);
  void SetReferencePixelsPerUnit(float referencePixelsPerUnit);

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float referencePixelsPerUnit_ = 100.0f;
  float scaleFactor_ = 1.0f;
  engine::Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  Unit physicalUnit_ = Unit::Points;
  float fallbackScreenDPI_ = 96.0f;
  float defaultSpriteDPI_ = 96.0f;
  float dynamicPixelsPerUnit_ = 1.0f;
  float prevScaleFactor_ = 1.0f;
  float prevReferencePixelsPerUnit_ = 100.0f;
};

}  // namespace ui
