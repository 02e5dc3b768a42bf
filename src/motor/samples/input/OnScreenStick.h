/*
 * Declares a stick component whose serialized settings (range, axis choice, axis names) are kept
 * apart from state worked out at run time. Axis choice and names are read on enable, while the
 * range is read on each drag, so changes to them take effect at different moments.
 */
#pragma once

#include "motor/MoverCore.h"
#include "motor/samples/input/AxisChannel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/EventSystemHandlers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// A field of this type is listed in DescribeFields, so stored data can depend on these numbers;
// keep them stable.
enum class StickAxes : int32_t { StickBoth = 0, StickXOnly = 1, StickYOnly = 2 };

// A draggable on-screen stick: the drag moves it up to MovementRange screen units from where it
// started, and its offset / MovementRange feeds one or two virtual axes; a release recentres it.
class OnScreenStick : public engine::MonoBehaviour,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IDragHandler {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDrag(ui::PointerEventData& eventData) override;
    // A press alone moves nothing; the stick waits for the first drag.
    void OnPointerDown(ui::PointerEventData&) override {}
    void OnPointerUp(ui::PointerEventData& eventData) override;
    // The axes from the stick's position relative to its start.
    void UpdateAxes(const engine::Vector3& position);

    int32_t MovementRange() const { return movementRange_; }
    // Takes effect at the next drag or release.
    void SetMovementRange(int32_t value) { movementRange_ = value; }
    StickAxes AxesToUse() const { return axesToUse_; }
    // Has no effect on an enabled stick until it is enabled again.
    void SetAxesToUse(StickAxes value) { axesToUse_ = value; }
    const std::string& HorizontalAxisName() const { return horizontalAxisName_; }
    // The channel already acquired keeps its old name; the new one is used at the next enable.
    void SetHorizontalAxisName(std::string value) { horizontalAxisName_ = std::move(value); }
    const std::string& VerticalAxisName() const { return verticalAxisName_; }
    void SetVerticalAxisName(std::string value) { verticalAxisName_ = std::move(value); }
    const engine::Vector3& StartPosition() const { return startPosition_; }
    // Null until an enable that uses this axis; still set after a disable.
    const std::shared_ptr<AxisChannel>& HorizontalAxis() const { return horizontalAxis_; }
    const std::shared_ptr<AxisChannel>& VerticalAxis() const { return verticalAxis_; }

    static void DescribeFields(engine::Fields<OnScreenStick>& f) {
        f("movementRange", &OnScreenStick::movementRange_)("axesToUse", &OnScreenStick::axesToUse_)(
            "horizontalAxisName", &OnScreenStick::horizontalAxisName_)(
            "verticalAxisName", &OnScreenStick::verticalAxisName_);
    }

private:
    // Zero or less pins the stick at its start and feeds 0 to its axes.
    int32_t movementRange_ = 100;
    StickAxes axesToUse_ = StickAxes::StickBoth;
    std::string horizontalAxisName_ = MoverCore::kHorizontalAxis;
    std::string verticalAxisName_ = MoverCore::kVerticalAxis;
    // World position taken in Start, the origin for offsets and axis values.
    engine::Vector3 startPosition_;
    // Derived from axesToUse_ in OnEnable, and read again in OnDisable so that the axes in use are
    // the ones removed.
    bool useX_ = false;
    bool useY_ = false;
    // Shared with the hub's side, so the pointer stays valid after the axis is unregistered.
    std::shared_ptr<AxisChannel> horizontalAxis_;
    std::shared_ptr<AxisChannel> verticalAxis_;
};

}  // namespace orvane
