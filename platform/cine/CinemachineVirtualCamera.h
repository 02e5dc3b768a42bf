#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cine/CinemachineComponentBase.h"
#include "cine/LensSettings.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace engine {
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace cine {

// The noise stage a camera is authored with (a basic multi-channel Perlin): its gains and profile.
struct NoiseStageSettings {
  float m_AmplitudeGain = 1.0f;
  float m_FrequencyGain = 1.0f;
  std::string m_NoiseProfile;
  static void DescribeFields(engine::Fields<NoiseStageSettings>& f);
};

// A virtual camera: priority, targets, lens and a pipeline of stages. Enabled virtual cameras
// compete for the brains by priority (ties: the one enabled last wins).
class CinemachineVirtualCamera : public engine::MonoBehaviour {
 public:
  CinemachineVirtualCamera();
  ~CinemachineVirtualCamera() override;

  int32_t m_Priority = 10;
  LensSettings m_Lens;
  // The authored noise stage, if any: the camera carries it in its pipeline from the start, as a
  // stage authored with the camera does.
  std::optional<NoiseStageSettings> m_Noise;

  int32_t Priority() const { return m_Priority; }
  void SetPriority(int32_t p) { m_Priority = p; }
  engine::Transform* Follow() const;
  void SetFollow(engine::Transform* t);
  engine::Transform* LookAt() const;
  void SetLookAt(engine::Transform* t);
  const CameraState& State() const { return state_; }
  bool PreviousStateIsValid() const { return previousValid_; }
  void SetPreviousStateIsValid(bool v) { previousValid_ = v; }

  // Adds (or replaces) the stage of T's kind and returns it.
  template <class T>
  T* AddCinemachineComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    AddStage(std::move(c));
    return raw;
  }
  template <class T>
  T* GetCinemachineComponent() const {
    for (const auto& c : Pipeline())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  CinemachineComponentBase* GetCinemachineComponent(Stage stage) const;
  template <class T>
  void DestroyCinemachineComponent() {
    std::erase_if(Pipeline(), [](const auto& c) { return dynamic_cast<T*>(c.get()) != nullptr; });
  }
  // The stages in pipeline order (body, aim, noise, finalize).
  std::vector<CinemachineComponentBase*> GetComponentPipeline() const;

  // Computes the state now: lens, then each valid stage; moves this object's transform to the
  // result. deltaTime < 0 (or the camera's first update) settles without damping.
  void InternalUpdateCameraState(engine::Vector3 worldUp, float deltaTime);
  void UpdateCameraState(engine::Vector3 worldUp, float deltaTime) { InternalUpdateCameraState(worldUp, deltaTime); }
  // Forgets the previous state so the next update does not damp.
  void OnTargetObjectWarped(engine::Transform* target, engine::Vector3 positionDelta);
  int32_t stateUpdateCount() const { return updates_; }
  // Activation order among enabled virtual cameras (larger = later).
  uint64_t activationStamp() const { return stamp_; }

  static std::vector<CinemachineVirtualCamera*> ActiveVirtualCameras();

  static void DescribeFields(engine::Fields<CinemachineVirtualCamera>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddStage(std::unique_ptr<CinemachineComponentBase> c);
  // The stages, with the authored ones added on first use.
  std::vector<std::unique_ptr<CinemachineComponentBase>>& Pipeline() const;
  engine::Ref<engine::Transform> follow_, lookAt_;
  mutable std::vector<std::unique_ptr<CinemachineComponentBase>> pipeline_;
  mutable bool authoredStagesAdded_ = false;
  CameraState state_;
  bool previousValid_ = false;
  int32_t updates_ = 0;
  uint64_t stamp_ = 0;
  bool registered_ = false;
};

}  // namespace cine
