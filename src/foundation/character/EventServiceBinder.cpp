#include "foundation/character/EventServiceBinder.h"

#include "event/EventHandlerSet.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void EventServiceBinder::Start() {
    if (!Anchor) return;
    EventScriptPlayer::CreateIfMissing();
    const engine::Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    // The player's own services stay bound; the scene's message and value services replace theirs. A
    // service the scene does not have leaves the player's, as it does when the scene binds first.
    EventHandlerSet handlers = player->Context() ? *player->Context() : EventHandlerSet();
    if (MessageService) handlers.WithMessageService(MessageService);
    if (ValueService) handlers.WithValueService(ValueService);
    player->BindContext(handlers);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventServiceBinder, EventServiceBinder)
