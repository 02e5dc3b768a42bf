#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// Maps a UI slider's 0..1 (bound to Apply) onto a virtual axis as -1..1.
class SliderAxisInput : public engine::MonoBehaviour {
public:
    void Apply(float value);

    const std::string& AxisName() const { return axisName_; }
    void SetAxisName(std::string value) { axisName_ = std::move(value); }

    // The operations UI events bind to by name.
    static void RegisterMessages(engine::MessageTable<SliderAxisInput>& m) { m.Add("Apply", &SliderAxisInput::Apply); }
    static void DescribeFields(engine::Fields<SliderAxisInput>& f) { f("axisName", &SliderAxisInput::axisName_); }

private:
    std::string axisName_;
};

}  // namespace orvane
