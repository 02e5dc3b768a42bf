/*
 * Switches the rig's direct children off on each enable and has EventSystemGuard supply an event
 * system on start.
 */
#include "motor/samples/input/ControlRigSwitch.h"

#include "motor/samples/input/EventSystemGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ControlRigSwitch::OnEnable() { CheckControlRig(); }

// Passing false leaves a newly created module's force setting as it is.
void ControlRigSwitch::Start() { EventSystemGuard::EnsureEventSystem(false); }

void ControlRigSwitch::CheckControlRig() { SetChildrenActive(false); }

void ControlRigSwitch::SetChildrenActive(bool value) {
    engine::Transform& self = *transformPtr();
    // Deeper descendants are not switched themselves.
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->gameObject()->SetActive(value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ControlRigSwitch, ControlRigSwitch)
