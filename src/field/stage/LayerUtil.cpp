/*
 * Keeps the target's layer in step with event scripts. Start launches a coroutine that waits for
 * the boot, subscribes to the event player's start and finish, and then catches up with a script
 * already playing. OnDestroy removes the two handlers through the ids kept in started_ and
 * finished_.
 */
#include "field/stage/LayerUtil.h"

#include "boot/BootComponent.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void LayerUtil::Start() { StartCoroutine(FollowEvents()); }

engine::Coroutine LayerUtil::FollowEvents() {
    auto booted = [] { return BootComponent::IsBooted(); };
    if (!booted()) co_yield engine::WaitUntil(booted);
    engine::Ref<LayerUtil> self(this);
    started_ = EventScriptPlayer::EventStarted().Add([self] {
        if (self && self->Target) self->SetEventLayer();
    });
    finished_ = EventScriptPlayer::EventFinished().Add([self] {
        if (self && self->Target) self->SetNamedLayer();
    });
    // A script that began before the subscription has already raised its start event, so the layer
    // is set here instead.
    if (EventScriptPlayer::IsPlaying() && Target->gameObject()->layer() != EventLayerIndex()) SetEventLayer();
}

// The ids are still empty when the object is destroyed before the boot wait ends, hence the tests.
void LayerUtil::OnDestroy() {
    if (started_) EventScriptPlayer::EventStarted().Remove(*started_);
    if (finished_) EventScriptPlayer::EventFinished().Remove(*finished_);
    started_.reset();
    finished_.reset();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LayerUtil, LayerUtil)
