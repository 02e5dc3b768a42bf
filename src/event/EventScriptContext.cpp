/*
 * Holds the services of running scripts and passes lifecycle events on to them. CopyFrom fills the
 * slots once, after which Initialize and the broadcasts walk the primary slots and then the
 * extended ones in a fixed order. Each visited slot is tested at run time for the lifecycle
 * interface, so empty slots and services without it are passed over silently. Dispose ends the
 * primary services and empties their slots.
 */
#include "event/EventScriptContext.h"

#include "foundation/scripting/IEventServiceLifecycle.h"

#include <memory>

namespace orvane {

namespace {

// The two overloads hide whether a slot is a Ref or a shared_ptr, so the helpers below work on
// both.
template <class T>
T* ServiceOf(const engine::Ref<T>& slot) {
    return slot.get();
}

template <class T>
T* ServiceOf(const std::shared_ptr<T>& slot) {
    return slot.get();
}

// The cast gives null both for an empty slot and for a service that does not implement the
// lifecycle, so one check covers the two cases.
template <class T>
IEventServiceLifecycle* LifecycleOf(const T& slot) {
    return dynamic_cast<IEventServiceLifecycle*>(ServiceOf(slot));
}

template <class T>
void VisitSlot(const T& slot, const std::function<void(IEventServiceLifecycle&)>& visit) {
    if (IEventServiceLifecycle* service = LifecycleOf(slot)) visit(*service);
}

// Unlike the lifecycle visit this makes no cast: the slot's interface must itself declare Dispose,
// or the call does not compile.
template <class T>
void DisposeSlot(const T& slot) {
    if (auto* service = ServiceOf(slot)) service->Dispose();
}

}  // namespace

void EventScriptContext::CopyFrom(const EventHandlerSet& set) {
    // The flag outlives Dispose, so refilling a disposed context takes SetInitialized(false)
    // first.
    if (initialized_) return;
    initialized_ = true;
    // Assigns through the shared base, which replaces the slots and leaves the bindings untouched.
    // Empty slots of the set are copied as well.
    static_cast<EventServiceSlots&>(*this) = set;
}

void EventScriptContext::CopyExtendedFrom(const EventHandlerSet& set) { CopyExtendedSlots(set); }

// The order of these calls is the order in which services hear of an event. A new primary slot has
// to be added here and in Dispose.
void EventScriptContext::ForPrimary(const Visit& visit) const {
    VisitSlot(ValueService, visit);
    VisitSlot(ServiceSlotA, visit);
    VisitSlot(ServiceSlotB, visit);
    VisitSlot(ActorService, visit);
    VisitSlot(Service246, visit);
    VisitSlot(MessageService, visit);
    VisitSlot(ServiceSlotC, visit);
    VisitSlot(ServiceSlotD, visit);
    VisitSlot(ScreenService, visit);
    VisitSlot(SoundService, visit);
    VisitSlot(VideoService, visit);
    VisitSlot(FlowService, visit);
}

void EventScriptContext::ForExtended(const Visit& visit) const {
    VisitSlot(Service585, visit);
    VisitSlot(Service573, visit);
    VisitSlot(Service575, visit);
    VisitSlot(EffectService, visit);
    // Slot 20 before slot 19.
    VisitSlot(Service583, visit);
    VisitSlot(Service579, visit);
    VisitSlot(Service577, visit);
    VisitSlot(Service584, visit);
    VisitSlot(Service576, visit);
}

// The context does not record this call, so calling it twice initialises the services twice.
void EventScriptContext::Initialize() {
    const Visit visit = [](IEventServiceLifecycle& service) { service.Initialize(); };
    ForPrimary(visit);
    ForExtended(visit);
}

// Primary services have all been told before the first extended one hears of the start.
void EventScriptContext::BroadcastScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    ForPrimary([&](IEventServiceLifecycle& service) { service.OnScriptStart(script, chained); });
    BroadcastScriptStartExtended(script, chained);
}

void EventScriptContext::BroadcastScriptEnd(bool anotherQueued) {
    ForPrimary([&](IEventServiceLifecycle& service) { service.OnScriptEnd(anotherQueued); });
    BroadcastScriptEndExtended(anotherQueued);
}

void EventScriptContext::BroadcastPlayMode(PlayMode mode) {
    ForPrimary([&](IEventServiceLifecycle& service) { service.OnPlayModeChanged(mode); });
    BroadcastPlayModeExtended(mode);
}

void EventScriptContext::BroadcastScriptStartExtended(const engine::Ref<EventScriptAsset>& script, bool chained) {
    ForExtended([&](IEventServiceLifecycle& service) { service.OnScriptStart(script, chained); });
}

void EventScriptContext::BroadcastScriptEndExtended(bool anotherQueued) {
    ForExtended([&](IEventServiceLifecycle& service) { service.OnScriptEnd(anotherQueued); });
}

void EventScriptContext::BroadcastPlayModeExtended(PlayMode mode) {
    ForExtended([&](IEventServiceLifecycle& service) { service.OnPlayModeChanged(mode); });
}

// Works in two passes, so each service is disposed while the primary slots are all still filled. A
// second call finds them empty and disposes nothing.
void EventScriptContext::Dispose() {
    DisposeSlot(ValueService);
    DisposeSlot(ServiceSlotA);
    DisposeSlot(ServiceSlotB);
    DisposeSlot(ActorService);
    DisposeSlot(Service246);
    DisposeSlot(MessageService);
    DisposeSlot(ServiceSlotC);
    DisposeSlot(ServiceSlotD);
    DisposeSlot(ScreenService);
    DisposeSlot(SoundService);
    DisposeSlot(VideoService);
    DisposeSlot(FlowService);
    ValueService.reset();
    Variables.reset();
    TextResolver.reset();
    ServiceSlotA.reset();
    ServiceSlotB.reset();
    ActorService.reset();
    Service246.reset();
    MessageService.reset();
    ServiceSlotC.reset();
    ServiceSlotD.reset();
    ScreenService.reset();
    SoundService.reset();
    VideoService.reset();
    FlowService.reset();
}

}  // namespace orvane
