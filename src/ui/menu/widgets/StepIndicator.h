#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Shows the object of the current step (0 to 3) and hides its neighbours.
class StepIndicator : public engine::MonoBehaviour {
public:
    // At least five.
    std::vector<engine::Ref<engine::GameObject>> Steps;

    // Any other step does nothing; missing objects are passed over.
    void SetStep(int32_t step);

    static void RegisterMessages(engine::MessageTable<StepIndicator>& m);

    static void DescribeFields(engine::Fields<StepIndicator>& f) { f("Steps", &StepIndicator::Steps); }
};

}  // namespace orvane
