/*
 * Casts for a focus point, then aims the camera at it; a miss keeps the old point but clears
 * Refocus, so SetFocusPoint does nothing.
 */
#include "motor/samples/cameras/CameraRefocus.h"

#include "engine/physics/Physics.h"

namespace orvane {

void CameraRefocus::GetFocusPoint() {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(Parent->position() + ParentOffset, Parent->forward(), hit, kFocusDistance)) {
        FocusPoint = hit.point();
        Refocus = true;
    } else {
        Refocus = false;
    }
}

void CameraRefocus::SetFocusPoint() {
    if (Refocus) Camera->transformPtr()->LookAt(FocusPoint);
}

}  // namespace orvane
