/*
 * Acquires a virtual axis by name on enable, steps its value on pointer events and unregisters it
 * on disable.
 */
#include "motor/samples/input/AxisPressButton.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace orvane {

void AxisPressButton::OnEnable() {
    axis_ = VirtualInputHub::AcquireAxis(axisName_);
    FindPair();
}

void AxisPressButton::OnDisable() {
    if (axis_) axis_->Remove();
}

void AxisPressButton::FindPair() {
    for (const engine::Ref<AxisPressButton>& other : engine::Object::FindObjectsOfType<AxisPressButton>())
        if (other.get() != this && other->axisName_ == axisName_) pair_ = other;
}

void AxisPressButton::OnPointerDown(ui::PointerEventData&) {
    // The other button may have been enabled after this one, so an empty pair is looked up again.
    if (!pair_) FindPair();
    MoveAxisTowards(axisValue_);
}

void AxisPressButton::OnPointerUp(ui::PointerEventData&) { MoveAxisTowards(0.0f); }

void AxisPressButton::MoveAxisTowards(float target) {
    if (!axis_) return;
    // Each event makes one step: at speed 3 and a 0.02 s frame, the value moves by at most 0.06.
    axis_->Update(engine::Mathf::MoveTowards(axis_->GetValue(), target, responseSpeed_ * engine::Time::deltaTime()));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AxisPressButton, AxisPressButton)
