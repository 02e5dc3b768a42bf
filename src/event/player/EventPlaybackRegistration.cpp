#include "event/player/EventScriptPlayer.h"

#include "event/EventHandlerSet.h"
#include "foundation/scripting/IEventValueService.h"
#include "foundation/scripting/IEventMessageService.h"

#include "foundation/hooks/EventPlayback.h"

namespace orvane {

const std::vector<BacklogEntry>& EventScriptPlayer::RelocalizeBacklog() {
    backlog_.Relocalize();
    return backlog_.Entries();
}

void EventScriptPlayer::BindSceneServices(const engine::Ref<IEventMessageService>& messageService,
                                          const engine::Ref<IEventValueService>& valueService) {
    // The player's own services stay bound; the scene's message and value services replace theirs. A
    // service the scene does not have leaves the player's, as it does when the scene binds first.
    EventHandlerSet handlers = Context() ? *Context() : EventHandlerSet();
    if (messageService) handlers.WithMessageService(messageService);
    if (valueService) handlers.WithValueService(valueService);
    BindContext(handlers);
}

namespace {

engine::Ref<IEventPlayer> PlayerInstance() { return EventScriptPlayer::Instance(); }
engine::Ref<IEventPlayer> CreatePlayerIfMissing() { return EventScriptPlayer::CreateIfMissing(); }

// The player answers EventPlayback for the folders below it.
[[maybe_unused]] const bool registered = [] {
    EventPlayback::Hooks hooks;
    hooks.HasPlayer = [] { return EventScriptPlayer::HasInstance(); };
    hooks.IsPlaying = [] { return EventScriptPlayer::IsPlaying(); };
    hooks.HasRunningCommands = [] { return EventScriptPlayer::HasRunningCommands(); };
    hooks.Player = &PlayerInstance;
    hooks.CreateIfMissing = &CreatePlayerIfMissing;
    EventPlayback::SetHooks(hooks);
    return true;
}();

}  // namespace
}  // namespace orvane
