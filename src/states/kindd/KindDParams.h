#pragma once

#include "gameplay/SmallTuningComponent.h"

#include "engine/serialization/Fields.h"

namespace orvane {

// The small parameter block of a kind-D character: the small block's values and the kind's own
// speeds per unit of input and two switch durations (seconds).
class KindDParams : public SmallTuningComponent {
public:
    float MoveSpeed = 3.0f;
    float SprintSpeed = 6.0f;
    float SwitchInDuration = 0.5f;
    float TransferDuration = 0.5f;

    static void DescribeFields(engine::Fields<KindDParams>& f) {
        f.Base<SmallTuningComponent>()("MoveSpeed", &KindDParams::MoveSpeed)("SprintSpeed", &KindDParams::SprintSpeed)(
            "SwitchInDuration", &KindDParams::SwitchInDuration)("TransferDuration", &KindDParams::TransferDuration);
    }
};

}  // namespace orvane
