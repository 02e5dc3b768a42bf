/*
 * Keeps the list of enabled virtual cameras and computes each camera's state by running its stages
 * in order over one shared CameraState. An update starts from the camera's own transform, lets
 * each valid stage change the state, and writes the result back to the transform, which is where
 * the next update's damping starts. Stages reach their targets through a back pointer that
 * AddStage sets. A flag tells whether the previous state may be damped from; enabling the camera
 * or warping a target clears it.
 */
#include "cine/CinemachineVirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "cine/CinemachineSmoothPath.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(cine::CinemachineVirtualCamera, CinemachineVirtualCamera)

namespace cine {

namespace {
std::vector<CinemachineVirtualCamera*>& Registry() {
  static auto* all = new std::vector<CinemachineVirtualCamera*>;  // never destroyed: objects may outlive static destruction
  return *all;
}
uint64_t& StampCounter() {
  static uint64_t n = 0;
  return n;
}
}  // namespace

float Damp(float initial, float dampTime, float deltaTime) {
  // Tested before deltaTime, so a tiny damping time or distance is covered in full even in a frame
  // of zero length.
  if (dampTime < 1e-4f || std::abs(initial) < 1e-4f) return initial;
  // A negative deltaTime also ends here and covers nothing, so stages must handle their "no
  // damping" case before calling.
  if (deltaTime < 1e-4f) return 0.0f;
  constexpr float kLogNegligibleResidual = -4.605170186f;  // ln(0.01)
  // k makes the remainder 1% after dampTime: with initial 10 and dampTime 1, a deltaTime of 0.5
  // covers 9 and a deltaTime of 1 covers 9.9.
  const float k = -kLogNegligibleResidual / dampTime;
  return initial * (1.0f - std::exp(-k * deltaTime));
}

engine::Transform* CinemachineComponentBase::FollowTarget() const { return vcam_ ? vcam_->Follow() : nullptr; }
engine::Transform* CinemachineComponentBase::LookAtTarget() const { return vcam_ ? vcam_->LookAt() : nullptr; }

void CinemachineTransposer::MutateCameraState(CameraState& state, float deltaTime) {
  engine::Transform* target = FollowTarget();
  if (!target) return;
  const engine::Vector3 desired = target->position() + m_FollowOffset;
  if (deltaTime < 0.0f) {
    state.RawPosition = desired;
    return;
  }
  // Each world axis is damped by itself, so with unequal damping times the camera approaches along
  // a curve, not a straight line.
  const engine::Vector3 delta = desired - state.RawPosition;
  state.RawPosition = state.RawPosition + engine::Vector3(Damp(delta.x, m_XDamping, deltaTime),
                                                          Damp(delta.y, m_YDamping, deltaTime),
                                                          Damp(delta.z, m_ZDamping, deltaTime));
}

void CinemachineComposer::MutateCameraState(CameraState& state, float deltaTime) {
  engine::Transform* target = LookAtTarget();
  if (!target) return;
  const engine::Vector3 dir = target->position() + m_TrackedObjectOffset - state.RawPosition;
  // A target closer than 1e-4 units gives no usable direction, so the orientation is left as it
  // is.
  if (dir.sqrMagnitude() < 1e-8f) return;
  const engine::Quaternion desired = engine::Quaternion::LookRotation(dir, state.ReferenceUp);
  if (deltaTime < 0.0f) {
    state.RawOrientation = desired;
    return;
  }
  const float angle = engine::Quaternion::Angle(state.RawOrientation, desired);
  // Snapping here also keeps the division by angle below away from zero.
  if (angle < 1e-4f) {
    state.RawOrientation = desired;
    return;
  }
  // One angle is damped, not two axes, so the slower of the two settings governs. If 10 of 20
  // degrees are covered, the Slerp below goes half way.
  const float damping = std::max(m_HorizontalDamping, m_VerticalDamping);
  const float covered = Damp(angle, damping, deltaTime);
  state.RawOrientation = engine::Quaternion::Slerp(state.RawOrientation, desired, covered / angle);
}

void CinemachineBasicMultiChannelPerlin::MutateCameraState(CameraState&, float deltaTime) {
  // The -1 passed for an undamped update must not turn the clock back.
  if (deltaTime > 0.0f && std::isfinite(deltaTime)) noiseTime_ += deltaTime * m_FrequencyGain;
}

void CinemachineTrackedDolly::MutateCameraState(CameraState& state, float) {
  CinemachineSmoothPath* path = m_Path.get();
  if (!path) return;
  // The range-checked value is written back to the field: on a loop with MaxPos 4, a position of 5
  // becomes 1, and code that adds to the field goes on from there.
  m_PathPosition = path->StandardizePos(m_PathPosition);
  state.RawPosition = path->EvaluatePositionAtUnit(m_PathPosition) + m_PathOffset;
}

CinemachineVirtualCamera::CinemachineVirtualCamera() = default;

CinemachineVirtualCamera::~CinemachineVirtualCamera() {
  // Covers a camera destroyed while still registered, which would otherwise leave a dangling
  // pointer in the list.
  if (registered_) std::erase(Registry(), this);
}

void CinemachineVirtualCamera::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
  // Each enable takes a new stamp, so switching a camera off and on again puts it ahead of others
  // of equal priority.
  stamp_ = ++StampCounter();
  previousValid_ = false;
}

void CinemachineVirtualCamera::OnDisable() {
  if (registered_) {
    std::erase(Registry(), this);
    registered_ = false;
  }
}

// Returns a copy, so cameras may be enabled or disabled while a caller walks the result.
std::vector<CinemachineVirtualCamera*> CinemachineVirtualCamera::ActiveVirtualCameras() { return Registry(); }

engine::Transform* CinemachineVirtualCamera::Follow() const { return follow_.get(); }
void CinemachineVirtualCamera::SetFollow(engine::Transform* t) { follow_ = engine::Ref<engine::Transform>(t); }
engine::Transform* CinemachineVirtualCamera::LookAt() const { return lookAt_.get(); }
void CinemachineVirtualCamera::SetLookAt(engine::Transform* t) { lookAt_ = engine::Ref<engine::Transform>(t); }

std::vector<std::unique_ptr<CinemachineComponentBase>>& CinemachineVirtualCamera::Pipeline() const {
  if (!authoredStagesAdded_) {
    // Must be set before AddStage, which calls Pipeline again and would otherwise recurse without
    // end.
    authoredStagesAdded_ = true;
    if (m_Noise) {
      auto noise = std::make_unique<CinemachineBasicMultiChannelPerlin>();
      noise->m_AmplitudeGain = m_Noise->m_AmplitudeGain;
      noise->m_FrequencyGain = m_Noise->m_FrequencyGain;
      noise->m_NoiseProfile = m_Noise->m_NoiseProfile;
      const_cast<CinemachineVirtualCamera*>(this)->AddStage(std::move(noise));
    }
  }
  return pipeline_;
}

void CinemachineVirtualCamera::AddStage(std::unique_ptr<CinemachineComponentBase> c) {
  const Stage s = c->stage();
  // Going through Pipeline() brings in the authored noise first, so a noise stage added by code
  // replaces it instead of being replaced by it later. The replaced stage is destroyed here, and
  // pointers to it become invalid.
  std::erase_if(Pipeline(), [s](const auto& x) { return x->stage() == s; });
  c->vcam_ = this;
  pipeline_.push_back(std::move(c));
  // Body must run before Aim, since the composer aims from the position the body stage has just
  // set.
  std::stable_sort(pipeline_.begin(), pipeline_.end(),
                   [](const auto& a, const auto& b) { return a->stage() < b->stage(); });
}

CinemachineComponentBase* CinemachineVirtualCamera::GetCinemachineComponent(Stage stage) const {
  for (const auto& c : Pipeline())
    if (c->stage() == stage) return c.get();
  return nullptr;
}

std::vector<CinemachineComponentBase*> CinemachineVirtualCamera::GetComponentPipeline() const {
  std::vector<CinemachineComponentBase*> out;
  for (const auto& c : Pipeline()) out.push_back(c.get());
  return out;
}

void CinemachineVirtualCamera::InternalUpdateCameraState(engine::Vector3 worldUp, float deltaTime) {
  // Stages read a negative deltaTime as "jump to the target", so there is no slow drift from a
  // stale position.
  if (!previousValid_) deltaTime = -1.0f;
  engine::Transform* t = transformPtr();
  state_.Lens = m_Lens;
  state_.ReferenceUp = worldUp;
  if (t) {
    // Starting from the transform means that moving the object between updates also moves the
    // point damping starts from. Without a transform, the state of the last update carries over.
    state_.RawPosition = t->position();
    state_.RawOrientation = t->rotation();
  }
  for (const auto& c : Pipeline())
    if (c->IsValid()) c->MutateCameraState(state_, deltaTime);
  if (t) {
    t->set_position(state_.RawPosition);
    t->set_rotation(state_.RawOrientation);
  }
  previousValid_ = true;
  ++updates_;
}

// Neither argument is used: the camera is not shifted by the delta but jumps to its target at the
// next update.
void CinemachineVirtualCamera::OnTargetObjectWarped(engine::Transform*, engine::Vector3) { previousValid_ = false; }

void NoiseStageSettings::DescribeFields(engine::Fields<NoiseStageSettings>& f) {
  f("m_AmplitudeGain", &NoiseStageSettings::m_AmplitudeGain)("m_FrequencyGain", &NoiseStageSettings::m_FrequencyGain)(
      "m_NoiseProfile", &NoiseStageSettings::m_NoiseProfile);
}

void CinemachineVirtualCamera::DescribeFields(engine::Fields<CinemachineVirtualCamera>& f) {
  // The names m_Follow and m_LookAt differ from the members they describe; keep the strings if the
  // members are renamed.
  f("m_Priority", &CinemachineVirtualCamera::m_Priority)("m_Lens", &CinemachineVirtualCamera::m_Lens)(
      "m_Follow", &CinemachineVirtualCamera::follow_)("m_LookAt", &CinemachineVirtualCamera::lookAt_)(
      "m_Noise", &CinemachineVirtualCamera::m_Noise);
}

}  // namespace cine
