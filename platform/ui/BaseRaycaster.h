#pragma once
#include <climits>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/EventData.h"
#include "ui/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// A raycaster module: finds the objects under a pointer for the event system.
class BaseRaycaster : public UIBehaviour {
 public:
  virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  virtual engine::Ref<engine::Camera> eventCamera() const = 0;
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }

  // Every enabled raycaster, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& GetRaycasters();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  using UIBehaviour::UIBehaviour;
};

class Canvas;

// Hits the graphics of its canvas whose rect holds the pointer, topmost first.
class GraphicRaycaster : public BaseRaycaster {
 public:
  static void DescribeFields(engine::Fields<GraphicRaycaster>& f);
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };
  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void set_ignoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }
  BlockingObjects blockingObjects() const { return blockingObjects_; }
  void set_blockingObjects(BlockingObjects b) { blockingObjects_ = b; }

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  engine::Ref<engine::Camera> eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

 private:
  bool ignoreReversedGraphics_ = true;
  BlockingObjects blockingObjects_ = BlockingObjects::None;
};

}  // namespace ui
