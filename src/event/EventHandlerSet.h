#pragma once

#include "event/IEventMessageService.h"
#include "event/IEventValueService.h"

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

// The services handed to event scripts; the fluent setters replace a slot and return the set.
class EventHandlerSet {
public:
    engine::Ref<IEventMessageService> MessageService;
    engine::Ref<IEventValueService> ValueService;

    EventHandlerSet& WithMessageService(engine::Ref<IEventMessageService> service) {
        MessageService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithValueService(engine::Ref<IEventValueService> service) {
        ValueService = std::move(service);
        return *this;
    }
};

}  // namespace orvane
