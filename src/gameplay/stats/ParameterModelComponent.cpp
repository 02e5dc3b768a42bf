/*
 * Puts a changed model name back through a subscription held from Start until OnDestroy disposes
 * it.
 */
#include "gameplay/stats/ParameterModelComponent.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ParameterModelComponent::Start() {
    subscription_ = Model.Name.Subscribe([this](const std::string& name) {
        // Setting the name here notifies this handler again, and the comparison ends that
        // recursion; SetName also replaces the parameter set.
        if (name != ParameterModelHolder::FixedName) Model.SetName(ParameterModelHolder::FixedName);
    });
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParameterModelComponent, ParameterModelComponent)
