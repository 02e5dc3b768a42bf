#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ui {

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// Something the canvas update rebuilds: a layout root or a graphic.
class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate executing) = 0;
  virtual engine::Transform* elementTransform() const = 0;
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}
  virtual bool IsDestroyed() const = 0;
};

// The queues of layouts and graphics to rebuild at the next canvas update.
class CanvasUpdateRegistry {
 public:
  static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
  static bool IsRebuildingLayout();
  static bool IsRebuildingGraphics();
  // Runs the layout queue (parents first), then the graphic queue.
  static void PerformUpdate();
};

}  // namespace ui
