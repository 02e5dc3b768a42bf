#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "steam/StoreClientSettings.h"

namespace steam {

// The stand-in's own controls, for tests and the runner: its settings, its state and a log of
// the flat calls it answered.
class StoreClient {
public:
  static constexpr const char* StatsFileName = "store_stats.json";
  // Suffix of the copy kept of a stats file that could not be read.
  static constexpr const char* UnreadableSuffix = ".unreadable";

  struct Call {
    std::string Entry;     // the flat entry's name, e.g. "SteamAPI_ISteamUserStats_StoreStats"
    std::string Argument;  // the identifier, or ""
    double Time;           // scaled game time of the call
    std::int64_t Frame;
  };

  // Settings used by the next SteamAPI_Init in place of the settings file.
  static void Configure(StoreClientSettings settings);
  // Back to the file's settings; shuts the client down and forgets the call log.
  static void ResetForTests();

  static bool Started();
  static const StoreClientSettings& Settings();
  static std::filesystem::path StatsFile();
  static bool IsAchieved(const std::string& name);
  static const std::map<std::string, std::int64_t>& Stats();
  // The flat calls answered, in order. SteamAPI_ManualDispatch_RunFrame is counted instead
  // (RunFrameCount), and SteamAPI_ManualDispatch_GetNextCallback is listed only when it hands out a
  // callback (its argument is the callback type), so a pump that runs every frame does not fill the list.
  static const std::vector<Call>& Calls();
  static std::int64_t RunFrameCount();
  // Callbacks raised and not yet taken; whether the last one taken is still held (not freed).
  static std::size_t PendingCallbackCount();
  static bool HoldsCallback();

  // Raises the game-overlay notification, delivered through the manual dispatch after the next
  // RunFrame. False, and nothing raised, while the client has not started.
  static bool RaiseOverlayChange(bool active, bool userInitiated = true);
  // Sends a warning through the hook the game set; false when the client has not started or no hook is set.
  static bool RaiseWarning(int severity, const std::string& message);
  // Makes the structure-packing self-test (Packsize::Test) fail, as a wrongly packed build would.
  static void SetPackingMismatch(bool mismatch);
  static bool PackingMismatch();
  // Whether StoreStats may write: false after a stats file could not be read nor copied aside.
  static bool CanWrite();
};

}  // namespace steam
