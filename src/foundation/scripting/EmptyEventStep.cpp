/*
 * Creates the shared empty step on the first call and returns it thereafter.
 */
#include "foundation/scripting/EmptyEventStep.h"

namespace orvane {

const std::shared_ptr<IEventStep>& EmptyEventStep::Instance() {
    static const std::shared_ptr<IEventStep> instance = std::make_shared<EmptyEventStep>();
    return instance;
}

}  // namespace orvane
