/*
 * Reads the accelerometer once per frame, turns it into an angle in degrees, scales that to a
 * signed value and sends it to one target. An axis target needs the channel taken in OnEnable,
 * while pointer targets go straight to the hub.
 */
#include "motor/samples/input/TiltAxisSource.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace orvane {

using engine::Vector3;

void TiltAxisSource::OnEnable() {
    if (mapping_.Target == TiltTarget::Axis) axis_ = VirtualInputHub::AcquireAxis(mapping_.AxisName);
}

void TiltAxisSource::Update() {
    float angle = 0.0f;
    const Vector3 acc = engine::Input::acceleration();
    // A zero vector has no direction, so the angle stays 0, without the centre offset, and the
    // output is 0.
    if (acc != Vector3::zero()) {
        // 0 - y, not -y: a device lying flat (y = 0) reads atan2(0, +0) = 0, no tilt, where -0
        // would read half a turn.
        const float down = 0.0f - acc.y;
        if (tiltAroundAxis_ == TiltPlane::Roll)
            angle = std::atan2(acc.x, down) * engine::Mathf::Rad2Deg + centreAngleOffset_;
        else if (tiltAroundAxis_ == TiltPlane::Pitch)
            angle = std::atan2(acc.z, down) * engine::Mathf::Rad2Deg + centreAngleOffset_;
    }
    // With the default 25 degrees, an angle of 12.5 gives (12.5 + 25) / 50 = 0.75, hence 0.5.
    const float value = engine::Mathf::InverseLerp(-fullTiltAngle_, fullTiltAngle_, angle) * 2.0f - 1.0f;
    const float pointer = value * static_cast<float>(engine::Screen::width());
    switch (mapping_.Target) {
        case TiltTarget::Axis:
            // The channel is null if the target became Axis only after OnEnable; nothing is
            // written then.
            if (axis_) axis_->Update(value);
            break;
        case TiltTarget::PointerX: VirtualInputHub::SetVirtualMousePositionX(pointer); break;
        case TiltTarget::PointerY: VirtualInputHub::SetVirtualMousePositionY(pointer); break;
        case TiltTarget::PointerZ: VirtualInputHub::SetVirtualMousePositionZ(pointer); break;
    }
}

void TiltAxisSource::OnDisable() {
    if (axis_) axis_->Remove();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TiltAxisSource, TiltAxisSource)
