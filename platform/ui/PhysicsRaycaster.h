#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/BaseRaycaster.h"

namespace engine {
class Camera;
template <class T>
class Fields;
}  // namespace engine

namespace ui {

// Hits the 3D colliders under the pointer through the camera on its own object, nearest first; each
// result carries the hit's world position, normal and distance.
class PhysicsRaycaster : public BaseRaycaster {
 public:
  static void DescribeFields(engine::Fields<PhysicsRaycaster>& f);
  // Layers taken into account, together with the camera's culling mask.
  int32_t eventMask() const { return eventMask_; }
  void set_eventMask(int32_t mask) { eventMask_ = mask; }
  // The layers the casts use: the camera's culling mask and the event mask.
  int32_t finalEventMask() const;

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  engine::Ref<engine::Camera> eventCamera() const override;

 private:
  int32_t eventMask_ = -1;
};

}  // namespace ui
