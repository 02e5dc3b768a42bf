/*
 * Each frame casts rays from the cameras through the mouse, compares the object found with the one
 * remembered from the last pass, and sends messages for a press or a change. Enable installs the
 * pass as a hook; the remembered object lives in file-level state.
 */
#include "engine/input/SendMouseEvents.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

namespace engine {

namespace {
bool hooked = false;
int hook = 0;
Ref<GameObject> underMouse;

Ref<GameObject> FindUnderMouse() {
  const Vector3 mouse = Input::mousePosition();
  std::vector<Camera*> cameras = Camera::allCameras();
  // Highest depth first; the stable sort keeps cameras of equal depth in their listed order.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
  for (Camera* cam : cameras) {
    if (!cam->alive() || !cam->isActiveAndEnabled()) continue;
    if (!cam->pixelRect().Contains(Vector2(mouse.x, mouse.y))) continue;
    RaycastHit hit;
    const float length = cam->farClipPlane() - cam->nearClipPlane();
    // Only layers that this camera draws and that default raycasts accept can be hit. A miss moves
    // on to the next camera.
    if (Physics::Raycast(cam->ScreenPointToRay(mouse), hit, length,
                         cam->cullingMask() & Physics::DefaultRaycastLayers) &&
        hit.collider())
      return hit.collider()->gameObject();
  }
  return {};
}
}  // namespace

void SendMouseEvents::Enable() {
  if (hooked) return;
  hooked = true;
  hook = Player::AddHook(Player::Phase::PreUpdate, [] { DoSendMouseEvents(); });
}

void SendMouseEvents::ResetForTests() {
  if (hooked) Player::RemoveHook(hook);
  hooked = false;
  underMouse = {};
}

bool SendMouseEvents::enabled() { return hooked; }

void SendMouseEvents::DoSendMouseEvents() {
  const Ref<GameObject> hit = FindUnderMouse();
  // The press goes out before the change is handled, so a newly reached object can get OnMouseDown
  // ahead of OnMouseEnter.
  if (hit && Input::GetMouseButtonDown(0))
    hit->SendMessage(OnMouseDown, {}, SendMessageOptions::DontRequireReceiver);
  if (hit == underMouse) return;
  const Ref<GameObject> before = underMouse;
  // Stored before the messages go out, so a handler that triggers another pass compares against
  // the new object.
  underMouse = hit;
  if (before) before->SendMessage(OnMouseExit, {}, SendMessageOptions::DontRequireReceiver);
  if (hit) hit->SendMessage(OnMouseEnter, {}, SendMessageOptions::DontRequireReceiver);
}

}  // namespace engine
