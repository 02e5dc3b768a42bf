/*
 * Switches Target off and on with the event player's started and finished events. Start launches
 * FollowEvents, which subscribes after the boot, and OnDestroy takes the handlers off again by
 * their stored ids.
 */
#include "field/stage/EventHiddenObject.h"

#include "boot/BootComponent.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void EventHiddenObject::Hide() { Target->SetActive(false); }

void EventHiddenObject::Show() { Target->SetActive(true); }

void EventHiddenObject::Start() { StartCoroutine(FollowEvents()); }

engine::Coroutine EventHiddenObject::FollowEvents() {
    auto booted = [] { return BootComponent::IsBooted(); };
    if (!booted()) co_yield engine::WaitUntil(booted);
    // The handlers test this reference before use, so a call that comes after the component is
    // gone does nothing.
    engine::Ref<EventHiddenObject> self(this);
    started_ = EventScriptPlayer::EventStarted().Add([self] {
        if (self) self->Hide();
    });
    finished_ = EventScriptPlayer::EventFinished().Add([self] {
        if (self) self->Show();
    });
}

void EventHiddenObject::OnDestroy() {
    // The ids are still empty when the object goes before the boot has finished.
    if (started_) EventScriptPlayer::EventStarted().Remove(*started_);
    if (finished_) EventScriptPlayer::EventFinished().Remove(*finished_);
    started_.reset();
    finished_.reset();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventHiddenObject, EventHiddenObject)
