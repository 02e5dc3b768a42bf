// Arbitrary bytes as the store client's two files: the settings text must parse or be refused with
// std::runtime_error; a stats file of any content must start the client (empty when unreadable).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "steam/SteamApi.h"
#include "steam/StoreClient.h"
#include "steam/StoreClientSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    steam::StoreClientSettings::Parse(text);
  } catch (const std::runtime_error&) {
  }

  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("orvane-fuzz-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    engine::Application::SetPersistentDataPath(d);
    return d;
  }();
  steam::StoreClient::ResetForTests();
  steam::StoreClient::Configure({});
  std::ofstream(steam::StoreClient::StatsFile(), std::ios::binary | std::ios::trunc) << text;
  if (!steam::SteamAPI_Init()) std::abort();
  steam::SteamAPI_ISteamUserStats_SetAchievement(steam::SteamUserStats(), "ACH_00");
  steam::SteamAPI_ISteamUserStats_StoreStats(steam::SteamUserStats());
  steam::SteamAPI_Shutdown();
  return 0;
}
