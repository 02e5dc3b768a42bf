/*
 * Turns a press and the finger's later positions into a unit direction for up to two virtual axes.
 * OnEnable takes the channels, the pointer handlers start and end the drag, and Update writes the
 * axes in between.
 */
#include "motor/samples/input/TouchDragPad.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace orvane {

using engine::Vector2;
using engine::Vector3;

void TouchDragPad::OnEnable() {
    useX_ = axesToUse_ == TouchPadAxes::BothAxes || axesToUse_ == TouchPadAxes::XOnly;
    useY_ = axesToUse_ == TouchPadAxes::BothAxes || axesToUse_ == TouchPadAxes::YOnly;
    if (useX_) horizontalAxis_ = VirtualInputHub::AcquireAxis(horizontalAxisName_);
    if (useY_) verticalAxis_ = VirtualInputHub::AcquireAxis(verticalAxisName_);
}

void TouchDragPad::Start() {
    image_ = GetComponent<ui::Image>();
    // Read once: a FixedCentre pad does not follow its image if that moves later.
    centre_ = image_->transformPtr()->position();
}

void TouchDragPad::OnPointerDown(ui::PointerEventData& eventData) {
    dragging_ = true;
    pointerId_ = eventData.pointerId;
    if (controlStyle_ != TouchPadStyle::FixedCentre) centre_ = Vector3(eventData.position.x, eventData.position.y, 0.0f);
}

// A pointer id without a touch of that index keeps the axes as they are; so do the mouse's
// pointer ids (all negative), which name no touch.
void TouchDragPad::Update() {
    // The pointer id serves as the touch index, so id 1 needs at least two touches.
    if (!dragging_ || pointerId_ < 0 || engine::Input::touchCount() < pointerId_ + 1) return;
    const Vector2 touch = engine::Input::GetTouch(pointerId_).position;
    if (controlStyle_ == TouchPadStyle::Trailing) {
        // The old position must be taken before it is overwritten, or the offset would be zero in
        // every frame.
        centre_ = Vector3(previousTouchPosition_.x, previousTouchPosition_.y, 0.0f);
        previousTouchPosition_ = touch;
    }
    Vector2 delta = Vector2(touch.x - centre_.x, touch.y - centre_.y).normalized();
    // An offset of (3, 4) normalises to (0.6, 0.8). With an x sensitivity of 2 it becomes (1.2,
    // 0.8), which UpdateAxes normalises to about (0.83, 0.55): sensitivity bends the direction and
    // does not lengthen it.
    delta.x *= xSensitivity_;
    delta.y *= ySensitivity_;
    UpdateAxes(Vector3(delta.x, delta.y, 0.0f));
}

void TouchDragPad::OnPointerUp(ui::PointerEventData&) {
    dragging_ = false;
    pointerId_ = -1;
    // Update stops writing once the drag ends, so without this the axes would keep their last
    // direction.
    UpdateAxes(Vector3::zero());
}

void TouchDragPad::UpdateAxes(const Vector3& value) {
    const Vector3 direction = value.normalized();
    if (useX_ && horizontalAxis_) horizontalAxis_->Update(direction.x);
    if (useY_ && verticalAxis_) verticalAxis_->Update(direction.y);
}

void TouchDragPad::OnDisable() {
    for (const std::string& name : {horizontalAxisName_, verticalAxisName_})
        if (VirtualInputHub::AxisExists(name)) VirtualInputHub::UnregisterAxis(name);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TouchDragPad, TouchDragPad)
