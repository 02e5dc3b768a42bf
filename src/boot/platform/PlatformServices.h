#pragma once

#include <memory>
#include <optional>
#include <string>

#include "boot/platform/IPlatformBackend.h"
#include "boot/platform/IPlatformListenerHub.h"

namespace orvane {

// The game's one way to the store platform: a backend (ready or not, the user) and a hub of overlay
// listeners, both on the store client. Initialize runs in the start-up entry and registers the quit
// handler that closes both.
class PlatformServices {
public:
  static constexpr const char* InitializeLog = "Platform services: starting.";
  static constexpr const char* HubLog = "Platform services: listening for the overlay.";

  static void Initialize();
  // The quit-request handler: lets the quit go on, closing both objects when the backend is ready.
  static bool OnWantsToQuit();
  // The quit handler's release, leaving the handler registered.
  static void Shutdown();

  // True when there is no backend.
  static bool IsReady();
  // False when there is no hub.
  static bool IsOverlayActive();
  // Empty when there is no backend.
  static std::optional<std::string> UserId();

  // Refused while a backend exists and is not ready; passed to the hub otherwise.
  static void AddOverlayListener(const void* key, OverlayListener listener);
  static void RemoveOverlayListener(const void* key);
  static void AddSecondaryListener(const void* key, OverlayListener listener);
  static void RemoveSecondaryListener(const void* key);

  static IPlatformBackend* Backend();
  static IPlatformListenerHub* Hub();
  static bool QuitHandlerRegistered();
  // No backend, hub or quit handler, as in a fresh process.
  static void ResetForTests();

private:
  static bool Refused();
  static void Release();
};

}  // namespace orvane
