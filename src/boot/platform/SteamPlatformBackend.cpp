/*
 * Ties the platform backend to the Steam client: Initialize stores the user's Steam id as decimal
 * text and marks the backend ready, or leaves both untouched if the client did not start.
 */
#include "boot/platform/SteamPlatformBackend.h"

#include <fmt/format.h>

#include "boot/platform/SteamBootstrap.h"
#include "engine/core/Debug.h"
#include "steam/SteamApi.h"

namespace orvane {

// Needs a running client; both callers check Initialized first.
void SteamPlatformBackend::LogConnected() {
  engine::Debug::Log(fmt::format(ConnectedLog, steam::SteamAPI_ISteamUtils_GetAppID(steam::SteamUtils()),
                                 steam::SteamAPI_ISteamFriends_GetPersonaName(steam::SteamFriends())));
}

void SteamPlatformBackend::Initialize() {
  engine::Debug::Log(InitializeLog);
  if (!SteamBootstrap::Initialized()) return;
  userId_ = std::to_string(steam::SteamAPI_ISteamUser_GetSteamID(steam::SteamUser()));
  LogConnected();
  isReady_ = true;
}

}  // namespace orvane
