/*
 * Each update picks one virtual camera, has it compute its state, and copies that state to the
 * Camera component on the brain's own object. FixedUpdate and LateUpdate only decide when this
 * happens; the work is in ManualUpdate. The brain remembers the camera it used last, so a change
 * of camera becomes a cut.
 */
#include "cine/CinemachineBrain.h"

#include "cine/CinemachineVirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(cine::CinemachineBrain, CinemachineBrain)

namespace cine {

engine::Camera* CinemachineBrain::OutputCamera() const {
  const engine::GameObject* go = gameObjectPtr();
  return go ? go->GetComponent<engine::Camera>().get() : nullptr;
}

CinemachineVirtualCamera* CinemachineBrain::ActiveVirtualCamera() const {
  CinemachineVirtualCamera* best = nullptr;
  for (CinemachineVirtualCamera* v : CinemachineVirtualCamera::ActiveVirtualCameras()) {
    if (!v->isActiveAndEnabled()) continue;
    // Equal priorities go to the larger activation stamp: of two cameras at priority 10 with
    // stamps 3 and 5, the second wins whatever the list order.
    if (!best || v->Priority() > best->Priority() ||
        (v->Priority() == best->Priority() && v->activationStamp() > best->activationStamp()))
      best = v;
  }
  return best;
}

void CinemachineBrain::ManualUpdate() {
  CinemachineVirtualCamera* live = ActiveVirtualCamera();
  ++updates_;
  if (!live) {
    // With last_ cleared, the next camera to go live counts as a cut, even if it is the one used
    // before.
    last_ = nullptr;
    return;
  }
  if (live != last_) live->SetPreviousStateIsValid(false);  // a cut: no damping
  last_ = live;
  live->InternalUpdateCameraState(m_WorldUpOverride, engine::Time::deltaTime());
  engine::Camera* cam = OutputCamera();
  // Without a Camera only the copying is skipped: the virtual camera has already moved its own
  // transform.
  if (!cam) return;
  const CameraState& s = live->State();
  if (engine::Transform* t = cam->transformPtr()) {
    t->set_position(s.FinalPosition());
    t->set_rotation(s.FinalOrientation());
  }
  cam->set_fieldOfView(s.Lens.FieldOfView);
  cam->set_orthographicSize(s.Lens.OrthographicSize);
  cam->set_nearClipPlane(s.Lens.NearClipPlane);
  cam->set_farClipPlane(s.Lens.FarClipPlane);
  cam->set_lensShift(s.Lens.LensShift);
}

void CinemachineBrain::FixedUpdate() {
  if (m_UpdateMethod == UpdateMethod::FixedUpdate) ManualUpdate();
}

void CinemachineBrain::LateUpdate() {
  if (m_UpdateMethod == UpdateMethod::LateUpdate || m_UpdateMethod == UpdateMethod::SmartUpdate) ManualUpdate();
}

void CinemachineBrain::DescribeFields(engine::Fields<CinemachineBrain>& f) {
  f("m_UpdateMethod", &CinemachineBrain::m_UpdateMethod)("m_WorldUpOverride", &CinemachineBrain::m_WorldUpOverride);
}

}  // namespace cine
