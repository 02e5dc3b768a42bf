#pragma once

#include <string>

#include "boot/platform/IPlatformBackend.h"

namespace orvane {

// The store client as the platform backend: ready once the client has started.
class SteamPlatformBackend : public IPlatformBackend {
public:
  static constexpr const char* InitializeLog = "Platform: connecting to the store client.";
  // Formatted with the application id and the user's persona name.
  static constexpr const char* ConnectedLog = "Platform: store client connected (app {}, user {}).";

  bool IsReady() const override { return isReady_; }
  std::string UserId() const override { return userId_; }
  void Initialize() override;
  void Dispose() override { isReady_ = false; }

  // The line both platform objects log once the client runs.
  static void LogConnected();

private:
  bool isReady_ = false;
  std::string userId_;
};

}  // namespace orvane
