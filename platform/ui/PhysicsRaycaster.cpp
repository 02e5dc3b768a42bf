/*
 * Casts a ray from the pointer through the camera on the same object and appends one result per
 * collider hit. Without a camera, or with the pointer outside its pixel rect, nothing is added.
 * Results already in the list stay as they are and shift the index of the new ones.
 */
#include "ui/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(ui::PhysicsRaycaster, PhysicsRaycaster)

namespace ui {

void PhysicsRaycaster::DescribeFields(engine::Fields<PhysicsRaycaster>& f) {
  f("eventMask", &PhysicsRaycaster::eventMask_);
}

engine::Ref<engine::Camera> PhysicsRaycaster::eventCamera() const { return GetComponent<engine::Camera>(); }

// A layer must be in both masks: camera 0b0111 and event 0b0101 give 0b0101. Without a camera the
// event mask stands alone.
int32_t PhysicsRaycaster::finalEventMask() const {
  const engine::Ref<engine::Camera> cam = eventCamera();
  return cam ? cam->cullingMask() & eventMask_ : eventMask_;
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  const engine::Ref<engine::Camera> cam = eventCamera();
  if (!cam) return;
  const engine::Vector3 screen(eventData.position.x, eventData.position.y, 0.0f);
  if (!cam->pixelRect().Contains(eventData.position)) return;
  const engine::Ray ray = cam->ScreenPointToRay(screen);
  // Clip planes at 0.5 and 100 give a cast of 99.5 units.
  const float length = cam->farClipPlane() - cam->nearClipPlane();
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray, length, finalEventMask());
  // Stable, so hits at equal distance keep the order of the query.
  std::stable_sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance() < b.distance();
  });
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider();
    if (!collider || !collider->gameObjectPtr()) continue;
    RaycastResult r;
    r.gameObject = collider->gameObject();
    r.module = engine::Ref<BaseRaycaster>(this);
    r.distance = hit.distance();
    r.worldPosition = hit.point();
    r.worldNormal = hit.normal();
    r.screenPosition = eventData.position;
    r.displayIndex = cam->targetDisplay();
    // With two results already in the list, the first hit gets index 2.
    r.index = static_cast<float>(resultAppendList.size());
    resultAppendList.push_back(r);
  }
}

}  // namespace ui
