#pragma once

#include "motor/samples/input/AxisChannel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// What the tilt feeds: a named virtual axis, or one component of the virtual pointer position.
enum class TiltTarget : int32_t { Axis = 0, PointerX = 1, PointerY = 2, PointerZ = 3 };
// Roll: the accelerometer's x against -y; Pitch: its z against -y.
enum class TiltPlane : int32_t { Roll = 0, Pitch = 1 };

struct TiltMapping {
    TiltTarget Target = TiltTarget::Axis;
    std::string AxisName;

    static void DescribeFields(engine::Fields<TiltMapping>& f) {
        f("target", &TiltMapping::Target)("axisName", &TiltMapping::AxisName);
    }
};

// Turns the device's tilt into -1..1: FullTiltAngle degrees either way give -1 or +1.
class TiltAxisSource : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    const TiltMapping& Mapping() const { return mapping_; }
    void SetMapping(TiltMapping value) { mapping_ = std::move(value); }
    TiltPlane TiltAroundAxis() const { return tiltAroundAxis_; }
    void SetTiltAroundAxis(TiltPlane value) { tiltAroundAxis_ = value; }
    float FullTiltAngle() const { return fullTiltAngle_; }
    void SetFullTiltAngle(float value) { fullTiltAngle_ = value; }
    float CentreAngleOffset() const { return centreAngleOffset_; }
    void SetCentreAngleOffset(float value) { centreAngleOffset_ = value; }
    const std::shared_ptr<AxisChannel>& Axis() const { return axis_; }

    static void DescribeFields(engine::Fields<TiltAxisSource>& f) {
        f("mapping", &TiltAxisSource::mapping_)("tiltAroundAxis", &TiltAxisSource::tiltAroundAxis_)(
            "fullTiltAngle", &TiltAxisSource::fullTiltAngle_)("centreAngleOffset", &TiltAxisSource::centreAngleOffset_);
    }

private:
    TiltMapping mapping_;
    TiltPlane tiltAroundAxis_ = TiltPlane::Roll;
    float fullTiltAngle_ = 25.0f;
    float centreAngleOffset_ = 0.0f;
    std::shared_ptr<AxisChannel> axis_;
};

}  // namespace orvane
