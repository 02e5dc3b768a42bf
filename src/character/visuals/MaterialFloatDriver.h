#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <limits>

namespace orvane {

// Writes one float into every material of a renderer when the value changed (or when forced).
class MaterialFloatDriver : public engine::MonoBehaviour {
public:
    static constexpr const char* PropertyName = "_Amount";

    engine::Ref<engine::Renderer> Target;
    float Value = 0.8f;

    void Apply(bool force);
    float LastApplied() const { return lastApplied_; }

    static void DescribeFields(engine::Fields<MaterialFloatDriver>& f) {
        f("Target", &MaterialFloatDriver::Target)("Value", &MaterialFloatDriver::Value);
    }

private:
    float lastApplied_ = std::numeric_limits<float>::lowest();
};

}  // namespace orvane
