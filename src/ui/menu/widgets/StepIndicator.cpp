/*
 * Switches just the given step's object and its direct neighbours, so steps have to change one at
 * a time for a single object to show.
 */
#include "ui/menu/widgets/StepIndicator.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void StepIndicator::SetStep(int32_t step) {
    if (step < 0 || step > 3) return;
    const auto show = [this](int32_t i, bool shown) {
        if (i >= 0 && i < static_cast<int32_t>(Steps.size()) && Steps[i]) Steps[i]->SetActive(shown);
    };
    show(step, true);
    // At step 3 this hides index 4, hence the fifth entry.
    show(step + 1, false);
    if (step > 0) show(step - 1, false);
}

void StepIndicator::RegisterMessages(engine::MessageTable<StepIndicator>& m) { m.Add("SetStep", &StepIndicator::SetStep); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::StepIndicator, StepIndicator)
