#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "ui/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace engine {
template <class T>
class Fields;
}

namespace ui {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in screen space spans the display: its rect is the display
// size divided by the scale factor. Each frame (after LateUpdate) the canvases update: layouts are
// rebuilt, dirty graphics fill their meshes, then willRenderCanvases is raised.
class Canvas : public UIBehaviour {
 public:
  static void DescribeFields(engine::Fields<Canvas>& f);
  Canvas() : UIBehaviour(true) {}

  RenderMode renderMode() const { return renderMode_; }
  void set_renderMode(RenderMode m);
  engine::Ref<engine::Camera> worldCamera() const { return worldCamera_; }
  void set_worldCamera(engine::Ref<engine::Camera> c) { worldCamera_ = std::move(c); }
  float planeDistance() const { return planeDistance_; }
  void set_planeDistance(float d) { planeDistance_ = d; }
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int o) { sortingOrder_ = o; }
  int sortingLayerID() const { return sortingLayerID_; }
  void set_sortingLayerID(int id) { sortingLayerID_ = id; }
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool v) { overrideSorting_ = v; }
  int targetDisplay() const { return targetDisplay_; }
  void set_targetDisplay(int d) { targetDisplay_ = d; }
  bool pixelPerfect() const { return pixelPerfect_; }
  void set_pixelPerfect(bool v) { pixelPerfect_ = v; }
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float f);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  // The size of the display the canvas renders to, in pixels.
  engine::Vector2 renderingDisplaySize() const;
  engine::Rect pixelRect() const;
  bool isRootCanvas() const;
  engine::Ref<Canvas> rootCanvas() const;
  // The camera events of this canvas go through: none for an overlay.
  engine::Ref<engine::Camera> eventCamera() const;

  // Raised once per frame before the canvases would render, and by ForceUpdateCanvases.
  static engine::Event<>& willRenderCanvases();
  // Rebuilds every dirty layout and graphic now and raises willRenderCanvases.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  void SyncRootRect();
  static void UpdateCanvases();
  static void InstallHook();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  engine::Ref<engine::Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  int sortingLayerID_ = 0;
  bool overrideSorting_ = false;
  int targetDisplay_ = 0;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace ui
