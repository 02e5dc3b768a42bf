#include "boot/platform/PlatformServices.h"
#include "boot/platform/SteamBootstrap.h"
#include "input/OverlayListenerHooks.h"
#include "save/AchievementHooks.h"

namespace orvane {
namespace {

// The input hub's overlay listener goes to the platform services; the achievements ask the store
// connection whether the client has started.
const bool platformHooksRegistered = [] {
    OverlayListenerHooks::Add = [](const void* key, OverlayListenerHooks::Listener listener) {
        PlatformServices::AddOverlayListener(key, listener);
    };
    OverlayListenerHooks::Remove = [](const void* key) { PlatformServices::RemoveOverlayListener(key); };
    AchievementHooks::ClientReady = [] { return SteamBootstrap::Initialized(); };
    return true;
}();

}  // namespace
}  // namespace orvane
