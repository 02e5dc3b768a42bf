/*
 * Gets the event-script player ready before it is needed, when something enters this object's
 * trigger. Start checks the set-up and subscribes to the trigger event, which starts the Warmup
 * coroutine. That waits for a player to exist, has it initialised, and only then switches the
 * trigger off.
 */
#include "presentation/events/EventPlayerWarmupTrigger.h"

#include "foundation/hooks/EventPlayback.h"

#include "engine/core/Debug.h"
#include "engine/serialization/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EventPlayerWarmupTrigger, EventPlayerWarmupTrigger)

namespace orvane {

void EventPlayerWarmupTrigger::DescribeFields(engine::Fields<EventPlayerWarmupTrigger>& f) {
    f("Required", &EventPlayerWarmupTrigger::Required);
}

void EventPlayerWarmupTrigger::Start() {
    collider_ = GetComponent<engine::Collider>();
    // Either failed check disables the component before the subscription is made, so no warm-up
    // can start from it.
    if (!collider_) {
        engine::Debug::LogWarning(std::string(NoColliderLog), this);
        set_enabled(false);
        return;
    }
    if (!Required) {
        engine::Debug::LogWarning(std::string(NoReferenceLog), this);
        set_enabled(false);
        return;
    }
    subscription_ = rx::OnTriggerEnterAsObservable(this).Subscribe([this](engine::Collider* const&) { OnTrigger(); });
    subscription_.AddTo(this);
}

void EventPlayerWarmupTrigger::OnTrigger() { StartCoroutine(Warmup()); }

void EventPlayerWarmupTrigger::SwitchOff() {
    if (collider_) collider_->set_enabled(false);
    set_enabled(false);
}

engine::Coroutine EventPlayerWarmupTrigger::Warmup() {
    if (!EventPlayback::HasPlayer()) co_yield engine::WaitUntil([] { return EventPlayback::HasPlayer(); });
    const auto player = EventPlayback::Player();
    if (!player->IsInitialized()) {
        player->EnsureInitialized();
        // Initialisation may take several frames, so the state is polled, with the player fetched
        // afresh at each check.
        co_yield engine::WaitUntil([] { return EventPlayback::Player()->IsInitialized(); });
    }
    SwitchOff();
}

}  // namespace orvane
