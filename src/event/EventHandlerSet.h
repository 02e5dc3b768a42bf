#pragma once

#include "event/IEventEffectService.h"
#include "event/IEventFlowService.h"
#include "event/steps/IEventMessageService.h"
#include "event/IEventService579.h"
#include "event/IEventService583.h"
#include "event/IEventService584.h"
#include "event/IEventService243.h"
#include "event/IEventValueService.h"
#include "event/IEventVideoService.h"

#include "engine/core/Ref.h"

#include <memory>
#include <utility>

namespace orvane {

// The services handed to event scripts; the fluent setters replace a slot and return the set.
// Scene components are referenced; the plain services are shared by every copy of the set.
class EventHandlerSet {
public:
    engine::Ref<IEventMessageService> MessageService;
    engine::Ref<IEventValueService> ValueService;
    std::shared_ptr<IEventFlowService> FlowService;
    std::shared_ptr<IEventEffectService> EffectService;
    std::shared_ptr<IEventService579> Service579;
    std::shared_ptr<IEventService583> Service583;
    std::shared_ptr<IEventService584> Service584;
    // These slots start with the interface's do-nothing default service.
    engine::Ref<IEventService243> ServiceSlotC = DefaultService<IEventService243>();
    engine::Ref<IEventVideoService> VideoService = DefaultService<IEventVideoService>();

    EventHandlerSet& WithMessageService(engine::Ref<IEventMessageService> service) {
        MessageService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithValueService(engine::Ref<IEventValueService> service) {
        ValueService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithFlowService(std::shared_ptr<IEventFlowService> service) {
        FlowService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithEffectService(std::shared_ptr<IEventEffectService> service) {
        EffectService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService579(std::shared_ptr<IEventService579> service) {
        Service579 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService583(std::shared_ptr<IEventService583> service) {
        Service583 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService584(std::shared_ptr<IEventService584> service) {
        Service584 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithServiceSlotC(engine::Ref<IEventService243> service) {
        ServiceSlotC = std::move(service);
        return *this;
    }
    EventHandlerSet& WithVideoService(engine::Ref<IEventVideoService> service) {
        VideoService = std::move(service);
        return *this;
    }

    // One shared instance of the interface's own do-nothing operations, never destroyed.
    template <class I>
    static engine::Ref<I> DefaultService() {
        static I service;
        static const auto liveness = std::make_shared<engine::detail::Liveness>();
        return engine::Ref<I>(liveness, &service);
    }
};

}  // namespace orvane
