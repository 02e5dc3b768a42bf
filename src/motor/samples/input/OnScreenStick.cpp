/*
 * Turns drags into a stick position and that position into axis values. Enabling resolves which
 * axes are used and acquires them, Start records the rest position, and drags and releases both
 * finish in UpdateAxes, which measures from that rest position.
 */
#include "motor/samples/input/OnScreenStick.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace orvane {

using engine::Vector3;

namespace {

// The drag along one direction, truncated to whole screen units and kept within the range.
float Offset(float pointer, float start, int32_t range) {
    // Truncation is towards zero, so -37.6 becomes -37.
    const float whole = std::trunc(pointer - start);
    // NaN would otherwise carry through into the transform and the axes.
    if (std::isnan(whole)) return 0.0f;
    const auto r = static_cast<float>(range);
    return engine::Mathf::Clamp(whole, -r, r);
}

}  // namespace

// The choice is stored in flags, so a later change of axesToUse_ counts from the next enable.
void OnScreenStick::OnEnable() {
    useX_ = axesToUse_ == StickAxes::StickBoth || axesToUse_ == StickAxes::StickXOnly;
    useY_ = axesToUse_ == StickAxes::StickBoth || axesToUse_ == StickAxes::StickYOnly;
    if (useX_) horizontalAxis_ = VirtualInputHub::AcquireAxis(horizontalAxisName_);
    if (useY_) verticalAxis_ = VirtualInputHub::AcquireAxis(verticalAxisName_);
}

void OnScreenStick::Start() { startPosition_ = transformPtr()->position(); }

void OnScreenStick::OnDisable() {
    if (useX_ && horizontalAxis_) horizontalAxis_->Remove();
    if (useY_ && verticalAxis_) verticalAxis_->Remove();
}

// A stick without a positive range does not move.
void OnScreenStick::OnDrag(ui::PointerEventData& eventData) {
    Vector3 offset;
    if (movementRange_ > 0) {
        if (useX_) offset.x = Offset(eventData.position.x, startPosition_.x, movementRange_);
        if (useY_) offset.y = Offset(eventData.position.y, startPosition_.y, movementRange_);
    }
    // Always placed from the start, so successive drags do not accumulate.
    transformPtr()->set_position(startPosition_ + offset);
    UpdateAxes(transformPtr()->position());
}

void OnScreenStick::OnPointerUp(ui::PointerEventData&) {
    transformPtr()->set_position(startPosition_);
    UpdateAxes(startPosition_);
}

void OnScreenStick::UpdateAxes(const Vector3& position) {
    const Vector3 delta = position - startPosition_;
    const float range = static_cast<float>(movementRange_);
    // With range 100, an offset of 100 gives 1 and -37 gives -0.37; the check avoids dividing by
    // zero.
    if (useX_ && horizontalAxis_) horizontalAxis_->Update(movementRange_ > 0 ? delta.x / range : 0.0f);
    if (useY_ && verticalAxis_) verticalAxis_->Update(movementRange_ > 0 ? delta.y / range : 0.0f);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OnScreenStick, OnScreenStick)
