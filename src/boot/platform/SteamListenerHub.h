#pragma once

#include <vector>

#include "boot/platform/IPlatformListenerHub.h"
#include "steam/CallbackDispatcher.h"
#include "steam/SteamApi.h"

namespace orvane {

// The store client's overlay notifications, passed on to the game's listeners in the order added.
class SteamListenerHub : public IPlatformListenerHub {
public:
  ~SteamListenerHub() override;

  bool IsOverlayActive() const override { return isOverlayActive_; }
  void Initialize() override;
  void AddListener(const void* key, OverlayListener listener) override;
  void RemoveListener(const void* key) override;
  // Nothing in the game uses the second pair; the store client has nothing to send it.
  void AddSecondaryListener(const void* /*key*/, OverlayListener /*listener*/) override {}
  void RemoveSecondaryListener(const void* /*key*/) override {}
  void Dispose() override;

  // The overlay notification: stores the state, then calls the listeners with it.
  void OnOverlayActivated(const steam::GameOverlayActivated_t& notification);

  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  bool HasOverlayCallback() const { return overlayCallback_.Registered(); }

private:
  struct Entry {
    const void* key;
    OverlayListener listener;
  };
  std::vector<Entry> listeners_;
  steam::CallbackRegistration overlayCallback_;
  bool isOverlayActive_ = false;
};

}  // namespace orvane
