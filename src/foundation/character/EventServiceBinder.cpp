#include "foundation/character/EventServiceBinder.h"

#include "event/EventHandlerSet.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void EventServiceBinder::Start() {
    if (!Anchor) return;
    EventScriptPlayer::CreateIfMissing();
    const engine::Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    // The player's own services stay bound; the scene's message and value services replace theirs.
    EventHandlerSet handlers = player->Context() ? *player->Context() : EventHandlerSet();
    handlers.WithMessageService(MessageService).WithValueService(ValueService);
    player->BindContext(handlers);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventServiceBinder, EventServiceBinder)
