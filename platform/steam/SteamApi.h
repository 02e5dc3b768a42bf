#pragma once

#include <cstdint>

// The store client's flat interface, as the game calls it. Every interface accessor answers null
// before SteamAPI_Init succeeded and after SteamAPI_Shutdown; every call on a null interface does
// nothing and answers false, 0 or "".
namespace steam {

struct ISteamClient;
struct ISteamUser;
struct ISteamUserStats;
struct ISteamUtils;
struct ISteamFriends;

using AppId_t = std::uint32_t;
using SteamAPIWarningMessageHook_t = void (*)(int severity, const char* message);

// Starts the client; false when it cannot start (StoreClientSettings::StartFails).
bool SteamAPI_Init();
void SteamAPI_Shutdown();
// Callbacks are delivered only when pumped; the stand-in has none to deliver.
void SteamAPI_ManualDispatch_Init();

ISteamClient* SteamClient();
ISteamUser* SteamUser();
ISteamUserStats* SteamUserStats();
ISteamUtils* SteamUtils();
ISteamFriends* SteamFriends();

void SteamAPI_ISteamClient_SetWarningMessageHook(ISteamClient* self, SteamAPIWarningMessageHook_t hook);
std::uint64_t SteamAPI_ISteamUser_GetSteamID(ISteamUser* self);
AppId_t SteamAPI_ISteamUtils_GetAppID(ISteamUtils* self);
bool SteamAPI_ISteamUtils_IsSteamRunningOnSteamDeck(ISteamUtils* self);
const char* SteamAPI_ISteamFriends_GetPersonaName(ISteamFriends* self);

// Achievements change in memory; StoreStats writes them (and the statistics) to the user data file.
bool SteamAPI_ISteamUserStats_SetAchievement(ISteamUserStats* self, const char* name);
bool SteamAPI_ISteamUserStats_GetAchievement(ISteamUserStats* self, const char* name, bool* achieved);
bool SteamAPI_ISteamUserStats_ClearAchievement(ISteamUserStats* self, const char* name);
bool SteamAPI_ISteamUserStats_StoreStats(ISteamUserStats* self);
bool SteamAPI_ISteamUserStats_ResetAllStats(ISteamUserStats* self, bool achievementsToo);

}  // namespace steam
