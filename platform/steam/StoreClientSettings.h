#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace steam {

// What the store client stand-in answers about the user, the application and the device, and
// whether its start-up fails. Read from <user data>/store_client.json (see docs/store-client.md)
// unless code sets it.
struct StoreClientSettings {
  static constexpr const char* FileName = "store_client.json";

  bool StartFails = false;
  std::uint64_t SteamId = 76561197960287930ull;
  std::string PersonaName = "Player";
  std::uint32_t AppId = 480;
  bool RunningOnSteamDeck = false;

  // The settings of a JSON document; std::runtime_error with the reason when it is malformed.
  static StoreClientSettings Parse(const std::string& text);
  // The settings file of the folder: defaults when it is absent; defaults and an error line when
  // it cannot be read or parsed.
  static StoreClientSettings LoadOrDefault(const std::filesystem::path& folder);
};

}  // namespace steam
