#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

// The small parameter block of an actor: a leading value that only the scene data sets, six float
// tuning values and two integers that are read as floats. The full block of a character
// (CharacterParams) and the kind-D block (KindDParams) derive from it.
class SmallTuningComponent : public engine::MonoBehaviour {
public:
    static constexpr std::size_t BaseTuningCount = 6;

    float LeadingValue = 0.0f;
    std::vector<float> BaseTuning{0.5f, 40.0f, 0.2f, 1.0f, 0.6f, 1.0f};
    // The attack level of the character's hits.
    int32_t Level = 1;
    int32_t SecondInt = 1;

    // The base tuning value of the index; 0 for one the scene data left out.
    float BaseTuningValue(std::size_t index) const { return index < BaseTuning.size() ? BaseTuning[index] : 0.0f; }
    float LevelAsFloat() const { return static_cast<float>(Level); }
    float SecondIntAsFloat() const { return static_cast<float>(SecondInt); }

    static void DescribeFields(engine::Fields<SmallTuningComponent>& f) {
        f("LeadingValue", &SmallTuningComponent::LeadingValue)("BaseTuning", &SmallTuningComponent::BaseTuning)(
            "Level", &SmallTuningComponent::Level)("SecondInt", &SmallTuningComponent::SecondInt);
    }
};

}  // namespace orvane
