#pragma once

#include "motor/MoverCore.h"
#include "motor/samples/input/AxisChannel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/EventSystemHandlers.h"

#include <memory>
#include <string>

namespace orvane {

// An on-screen button that drives a virtual axis: a press moves the axis towards the button's
// value, a release towards 0, each by at most the response speed × frame time. Two buttons on
// one axis name (left and right, say) know each other as pairs.
class AxisPressButton : public engine::MonoBehaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    // The last other enabled button on the same axis name becomes the pair.
    void FindPair();

    const std::string& AxisName() const { return axisName_; }
    void SetAxisName(std::string value) { axisName_ = std::move(value); }
    float AxisValue() const { return axisValue_; }
    void SetAxisValue(float value) { axisValue_ = value; }
    float ResponseSpeed() const { return responseSpeed_; }
    void SetResponseSpeed(float value) { responseSpeed_ = value; }
    const engine::Ref<AxisPressButton>& Pair() const { return pair_; }
    const std::shared_ptr<AxisChannel>& Axis() const { return axis_; }

    static void DescribeFields(engine::Fields<AxisPressButton>& f) {
        f("axisName", &AxisPressButton::axisName_)("axisValue", &AxisPressButton::axisValue_)(
            "responseSpeed", &AxisPressButton::responseSpeed_)("pair", &AxisPressButton::pair_);
    }

private:
    void MoveAxisTowards(float target);

    std::string axisName_ = MoverCore::kHorizontalAxis;
    float axisValue_ = 1.0f;
    float responseSpeed_ = 3.0f;
    engine::Ref<AxisPressButton> pair_;
    std::shared_ptr<AxisChannel> axis_;
};

}  // namespace orvane
