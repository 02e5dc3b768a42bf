/*
 * Passes two scene services to the event-script player once, at start.
 */
#include "foundation/character/EventServiceBinder.h"

#include "foundation/hooks/EventPlayback.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void EventServiceBinder::Start() {
    if (!Anchor) return;
    // Has to come first: the next line calls through Player().
    EventPlayback::CreateIfMissing();
    EventPlayback::Player()->BindSceneServices(MessageService, ValueService);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventServiceBinder, EventServiceBinder)
