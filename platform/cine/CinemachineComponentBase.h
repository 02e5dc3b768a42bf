#pragma once
#include <memory>
#include <string>

#include "cine/CinemachineSmoothPath.h"
#include "cine/LensSettings.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace cine {

class CinemachineVirtualCamera;

enum class Stage : int32_t { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

// A stage of a virtual camera's pipeline: it changes the state in MutateCameraState.
class CinemachineComponentBase {
 public:
  virtual ~CinemachineComponentBase() = default;
  virtual Stage stage() const = 0;
  virtual bool IsValid() const { return true; }
  // deltaTime < 0: no damping (the camera jumps to its target).
  virtual void MutateCameraState(CameraState& state, float deltaTime) = 0;
  virtual std::unique_ptr<CinemachineComponentBase> Clone() const = 0;
  CinemachineVirtualCamera* VirtualCamera() const { return vcam_; }
  engine::Transform* FollowTarget() const;
  engine::Transform* LookAtTarget() const;

 private:
  friend class CinemachineVirtualCamera;
  CinemachineVirtualCamera* vcam_ = nullptr;
};

template <class Derived, Stage S>
class CinemachineComponentOf : public CinemachineComponentBase {
 public:
  Stage stage() const override { return S; }
  std::unique_ptr<CinemachineComponentBase> Clone() const override {
    auto c = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    return c;
  }
};

// Body: keeps a fixed world-space offset from the follow target, with per-axis damping.
class CinemachineTransposer : public CinemachineComponentOf<CinemachineTransposer, Stage::Body> {
 public:
  engine::Vector3 m_FollowOffset{0.0f, 0.0f, -10.0f};
  float m_XDamping = 1.0f;
  float m_YDamping = 1.0f;
  float m_ZDamping = 1.0f;
  bool IsValid() const override { return FollowTarget() != nullptr; }
  void MutateCameraState(CameraState& state, float deltaTime) override;
};

// Aim: turns the camera to the look-at target (plus an offset), with damping of the angle.
class CinemachineComposer : public CinemachineComponentOf<CinemachineComposer, Stage::Aim> {
 public:
  engine::Vector3 m_TrackedObjectOffset;
  float m_HorizontalDamping = 0.5f;
  float m_VerticalDamping = 0.5f;
  bool IsValid() const override { return LookAtTarget() != nullptr; }
  void MutateCameraState(CameraState& state, float deltaTime) override;
};

// Noise: amplitude and frequency gains over a running noise clock. Without a noise profile it
// moves nothing; the gains are what the game drives.
class CinemachineBasicMultiChannelPerlin
    : public CinemachineComponentOf<CinemachineBasicMultiChannelPerlin, Stage::Noise> {
 public:
  float m_AmplitudeGain = 1.0f;
  float m_FrequencyGain = 1.0f;
  std::string m_NoiseProfile;
  void ReSeed() { noiseTime_ = 0.0f; }
  float noiseTime() const { return noiseTime_; }
  void MutateCameraState(CameraState& state, float deltaTime) override;

 private:
  float noiseTime_ = 0.0f;
};

// Body: places the camera on a path at a path position (in waypoint units) plus an offset.
class CinemachineTrackedDolly : public CinemachineComponentOf<CinemachineTrackedDolly, Stage::Body> {
 public:
  engine::Ref<CinemachineSmoothPath> m_Path;
  float m_PathPosition = 0.0f;
  engine::Vector3 m_PathOffset;
  bool IsValid() const override { return static_cast<bool>(m_Path); }
  void MutateCameraState(CameraState& state, float deltaTime) override;
};

}  // namespace cine
