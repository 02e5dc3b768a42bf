/*
 * Declares an on-screen pad that converts a drag into directions on named virtual axes, along with
 * the options that shape it. The options are serialised fields; the drag state and the axis
 * channels are runtime data that the handlers and Update share. Some options are read only when
 * the pad is enabled, others on each press or frame.
 */
#pragma once

#include "motor/MoverCore.h"
#include "motor/samples/input/AxisChannel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/EventSystemHandlers.h"
#include "ui/Image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// The direction is normalised over both components before one is dropped: with XOnly, a finger
// offset by (3, 4) at equal sensitivities writes 0.6, not 1.
enum class TouchPadAxes : int32_t { BothAxes = 0, XOnly = 1, YOnly = 2 };
// Where the pad's centre is: the image's position at start, the press position, or the touch's
// position in the previous frame.
enum class TouchPadStyle : int32_t { FixedCentre = 0, PressPoint = 1, Trailing = 2 };

// A drag area: while pressed, the direction of the finger from the centre feeds two virtual axes.
class TouchDragPad : public engine::MonoBehaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;

    TouchPadAxes AxesToUse() const { return axesToUse_; }
    // Takes effect at the next OnEnable, which derives useX_ and useY_ and acquires the channels.
    void SetAxesToUse(TouchPadAxes value) { axesToUse_ = value; }
    TouchPadStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TouchPadStyle value) { controlStyle_ = value; }
    const std::string& HorizontalAxisName() const { return horizontalAxisName_; }
    // A channel already held stays the one being written; the new name is looked up at the next
    // OnEnable.
    void SetHorizontalAxisName(std::string value) { horizontalAxisName_ = std::move(value); }
    const std::string& VerticalAxisName() const { return verticalAxisName_; }
    void SetVerticalAxisName(std::string value) { verticalAxisName_ = std::move(value); }
    float XSensitivity() const { return xSensitivity_; }
    void SetXSensitivity(float value) { xSensitivity_ = value; }
    float YSensitivity() const { return ySensitivity_; }
    void SetYSensitivity(float value) { ySensitivity_ = value; }
    bool Dragging() const { return dragging_; }
    int32_t PointerId() const { return pointerId_; }
    const engine::Vector3& Centre() const { return centre_; }
    const std::shared_ptr<AxisChannel>& HorizontalAxis() const { return horizontalAxis_; }
    const std::shared_ptr<AxisChannel>& VerticalAxis() const { return verticalAxis_; }

    static void DescribeFields(engine::Fields<TouchDragPad>& f) {
        f("axesToUse", &TouchDragPad::axesToUse_)("controlStyle", &TouchDragPad::controlStyle_)(
            "horizontalAxisName", &TouchDragPad::horizontalAxisName_)(
            "verticalAxisName", &TouchDragPad::verticalAxisName_)("xSensitivity", &TouchDragPad::xSensitivity_)(
            "ySensitivity", &TouchDragPad::ySensitivity_);
    }

private:
    // The direction normalised again, then its x and y to the axes in use.
    void UpdateAxes(const engine::Vector3& value);

    TouchPadAxes axesToUse_ = TouchPadAxes::BothAxes;
    TouchPadStyle controlStyle_ = TouchPadStyle::FixedCentre;
    std::string horizontalAxisName_ = MoverCore::kHorizontalAxis;
    std::string verticalAxisName_ = MoverCore::kVerticalAxis;
    float xSensitivity_ = 1.0f;
    float ySensitivity_ = 1.0f;
    // Both flags are derived from axesToUse_ in OnEnable and stay fixed until it runs again.
    bool useX_ = false;
    bool useY_ = false;
    // Null until OnEnable acquires it, and left null if its axis has not been in use, so
    // UpdateAxes tests it before writing.
    std::shared_ptr<AxisChannel> horizontalAxis_;
    std::shared_ptr<AxisChannel> verticalAxis_;
    bool dragging_ = false;
    // -1 means no pointer is pressed; a press stores the event's id and a release puts -1 back.
    int32_t pointerId_ = -1;
    // Written only in the Trailing style, where it becomes the centre of the following frame.
    engine::Vector2 previousTouchPosition_;
    // Shares the coordinates of the touch positions, since Update subtracts it from them; z plays
    // no part.
    engine::Vector3 centre_;
    engine::Ref<ui::Image> image_;
};

}  // namespace orvane
