#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
template <class T>
class Fields;
}  // namespace engine

namespace cine {

class CinemachineVirtualCamera;

// Drives the camera on its object from the live virtual camera (highest priority), cutting
// between cameras, in late update, fixed update, or only when ManualUpdate is called.
class CinemachineBrain : public engine::MonoBehaviour {
 public:
  enum class UpdateMethod : int32_t { FixedUpdate = 0, LateUpdate = 1, SmartUpdate = 2, ManualUpdate = 3 };

  UpdateMethod m_UpdateMethod = UpdateMethod::SmartUpdate;
  engine::Vector3 m_WorldUpOverride = engine::Vector3::up();

  engine::Camera* OutputCamera() const;
  CinemachineVirtualCamera* ActiveVirtualCamera() const;
  // Updates the live virtual camera and applies its state to the output camera.
  void ManualUpdate();
  int32_t updateCount() const { return updates_; }

  void FixedUpdate() override;
  void LateUpdate() override;

  static void DescribeFields(engine::Fields<CinemachineBrain>& f);

 private:
  CinemachineVirtualCamera* last_ = nullptr;
  int32_t updates_ = 0;
};

}  // namespace cine
