#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Shows its target only once the chart has moved past a fixed location; decided once, at start.
class ChartGatedObject : public engine::MonoBehaviour {
public:
    // The target shows from the location after this one.
    static constexpr int32_t LastHiddenLocation = 11;

    engine::Ref<engine::GameObject> Target;

    static void DescribeFields(engine::Fields<ChartGatedObject>& f) { f("Target", &ChartGatedObject::Target); }

protected:
    void Start() override;
};

}  // namespace orvane
