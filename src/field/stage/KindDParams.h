#pragma once

namespace orvane {

// A parameter block that a ParameterHolder carries.
struct ParameterBlock {
    virtual ~ParameterBlock() = default;
};

// The kind-D parameter block: speeds per unit of input and the two switch durations (seconds).
struct KindDParams : ParameterBlock {
    float MoveSpeed = 3.0f;
    float SprintSpeed = 6.0f;
    float SwitchInDuration = 0.5f;
    float TransferDuration = 0.5f;
};

}  // namespace orvane
