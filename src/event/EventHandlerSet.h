/*
 * Assembles the services that event scripts will use, starting from inert defaults that callers
 * replace one by one. The usual path is to construct a set, chain the setters and then either call
 * BuildContext or hand the set to a player, which keeps its own copy. Since copies carry handles
 * and not services, replacing a slot later changes this set alone, while a change inside a service
 * shows through every copy. The defaults are static instances, one per interface, so separate sets
 * also meet in the same default objects.
 */
#pragma once

#include "event/EventServiceSlots.h"

#include "engine/core/Ref.h"

#include <memory>
#include <utility>

namespace orvane {

// A declaration is enough here, and an include would be circular, because the context's header
// includes this one.
class EventScriptContext;

// The builder of the event scripts' service context: the 23 slots, the primary ones (but the
// variables store) filled with their interface's do-nothing default service; the fluent setters
// replace a slot and return the set. Copies of the set share the services.
class EventHandlerSet : public EventServiceSlots {
public:
    // Gives thirteen of the fourteen primary slots a service, so code using those can call it
    // without a null check as long as nobody sets the slot to null. Variables and the nine
    // extended slots stay empty until a setter fills them.
    EventHandlerSet() {
        ValueService = DefaultService<IEventValueService>();
        TextResolver = DefaultSharedService<ITextResolver>();
        ServiceSlotA = DefaultService<IEventServiceSlotA>();
        ServiceSlotB = DefaultService<IEventServiceSlotB>();
        ActorService = DefaultService<IEventActorService>();
        Service246 = DefaultService<IEventService246>();
        MessageService = DefaultService<IEventMessageService>();
        ServiceSlotC = DefaultService<IEventService243>();
        ServiceSlotD = DefaultService<IEventServiceSlotD>();
        ScreenService = DefaultService<IEventScreenService>();
        SoundService = DefaultSharedService<IEventSoundService>();
        VideoService = DefaultService<IEventVideoService>();
        FlowService = DefaultSharedService<IEventFlowService>();
    }

    // All the setters work alike: the handle is taken by value and moved into the slot, and the
    // previous one is released. Passing an empty handle empties the slot; it does not bring the
    // default back. Returning the set itself allows chaining, and when a slot is set twice in a
    // chain the last call wins.
    EventHandlerSet& WithValueService(engine::Ref<IEventValueService> service) {
        ValueService = std::move(service);
        return *this;
    }
    // The one primary slot without a default, so a set that skips this call leaves scripts with a
    // null store.
    EventHandlerSet& WithVariables(std::shared_ptr<IScriptValueStore> service) {
        Variables = std::move(service);
        return *this;
    }
    EventHandlerSet& WithTextResolver(std::shared_ptr<ITextResolver> service) {
        TextResolver = std::move(service);
        return *this;
    }
    EventHandlerSet& WithServiceSlotA(engine::Ref<IEventServiceSlotA> service) {
        ServiceSlotA = std::move(service);
        return *this;
    }
    EventHandlerSet& WithServiceSlotB(engine::Ref<IEventServiceSlotB> service) {
        ServiceSlotB = std::move(service);
        return *this;
    }
    EventHandlerSet& WithActorService(engine::Ref<IEventActorService> service) {
        ActorService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService246(engine::Ref<IEventService246> service) {
        Service246 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithMessageService(engine::Ref<IEventMessageService> service) {
        MessageService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithServiceSlotC(engine::Ref<IEventService243> service) {
        ServiceSlotC = std::move(service);
        return *this;
    }
    EventHandlerSet& WithServiceSlotD(engine::Ref<IEventServiceSlotD> service) {
        ServiceSlotD = std::move(service);
        return *this;
    }
    EventHandlerSet& WithScreenService(engine::Ref<IEventScreenService> service) {
        ScreenService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithSoundService(std::shared_ptr<IEventSoundService> service) {
        SoundService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithVideoService(engine::Ref<IEventVideoService> service) {
        VideoService = std::move(service);
        return *this;
    }
    EventHandlerSet& WithFlowService(std::shared_ptr<IEventFlowService> service) {
        FlowService = std::move(service);
        return *this;
    }
    // From here on the setters fill extended slots, where skipping the call means that the slot is
    // null and broadcasts pass it over.
    EventHandlerSet& WithService585(std::shared_ptr<IEventService585> service) {
        Service585 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService573(std::shared_ptr<IEventService573> service) {
        Service573 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService575(engine::Ref<IEventService575> service) {
        Service575 = std::move(service);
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
    EventHandlerSet& WithService577(engine::Ref<IEventService577> service) {
        Service577 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService584(std::shared_ptr<IEventService584> service) {
        Service584 = std::move(service);
        return *this;
    }
    EventHandlerSet& WithService576(engine::Ref<IEventService576> service) {
        Service576 = std::move(service);
        return *this;
    }

    // A new context with empty bindings, filled from this set.
    std::shared_ptr<EventScriptContext> BuildContext() const;

    // One shared instance of the interface's own do-nothing operations, never destroyed.
    template <class I>
    static engine::Ref<I> DefaultService() {
        static I service;
        // The Ref is made from this token and a raw address, so the token is static too and stays
        // alive alongside the service it stands for.
        static const auto liveness = std::make_shared<engine::detail::Liveness>();
        return engine::Ref<I>(liveness, &service);
    }
    // The same for a slot that holds a plain service.
    template <class I>
    static const std::shared_ptr<I>& DefaultSharedService() {
        // Returned by reference, but a slot assigned from it takes its own share of the ownership.
        static const std::shared_ptr<I> service = std::make_shared<I>();
        return service;
    }
};

}  // namespace orvane
