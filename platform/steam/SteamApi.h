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
using HSteamPipe = std::int32_t;
using HSteamUser = std::int32_t;
using SteamAPIWarningMessageHook_t = void (*)(int severity, const char* message);

// One callback taken from the manual dispatch: its type and its structure's bytes, valid until
// SteamAPI_ManualDispatch_FreeLastCallback.
struct CallbackMsg_t {
  HSteamUser m_hSteamUser = 0;
  int m_iCallback = 0;
  std::uint8_t* m_pubParam = nullptr;
  int m_cubParam = 0;
};

// The game-overlay notification: sent when the overlay opens and when it closes.
struct GameOverlayActivated_t {
  static constexpr int k_iCallback = 331;
  std::uint8_t m_bActive;  // non-zero while the overlay is shown
  bool m_bUserInitiated;
  AppId_t m_nAppID;
};
static_assert(sizeof(GameOverlayActivated_t) == 8);

// Starts the client; false when it cannot start (StoreClientSettings::StartFails).
bool SteamAPI_Init();
// Stops it; callbacks not yet taken are dropped.
void SteamAPI_Shutdown();
// Callbacks are delivered only when the game pumps them: RunFrame makes the callbacks raised since
// the last RunFrame ready, GetNextCallback takes them one at a time (false when none is ready or the
// client has not started), and FreeLastCallback releases the one taken. Taking the next one frees
// the last implicitly.
void SteamAPI_ManualDispatch_Init();
// The client's pipe; 0 while it has not started.
HSteamPipe SteamAPI_GetHSteamPipe();
void SteamAPI_ManualDispatch_RunFrame(HSteamPipe pipe);
bool SteamAPI_ManualDispatch_GetNextCallback(HSteamPipe pipe, CallbackMsg_t* callback);
void SteamAPI_ManualDispatch_FreeLastCallback(HSteamPipe pipe);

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
