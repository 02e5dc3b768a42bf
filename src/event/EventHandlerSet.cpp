/*
 * Builds a script context from the set; being new, it does not skip the copy.
 */
#include "event/EventHandlerSet.h"

#include "event/EventScriptContext.h"

namespace orvane {

std::shared_ptr<EventScriptContext> EventHandlerSet::BuildContext() const {
    auto context = std::make_shared<EventScriptContext>();
    context->CopyFrom(*this);
    return context;
}

}  // namespace orvane
