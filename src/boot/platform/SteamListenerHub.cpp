/*
 * Passes Steam's overlay notifications on to keyed listeners. Initialize registers a callback with
 * the dispatcher if the client runs, and each notification then reaches OnOverlayActivated. That
 * stores the new state before it calls anyone, so a listener that asks IsOverlayActive sees the
 * state it was just told.
 */
#include "boot/platform/SteamListenerHub.h"

#include <algorithm>

#include "boot/platform/SteamBootstrap.h"
#include "boot/platform/SteamPlatformBackend.h"
#include "engine/core/Debug.h"

namespace orvane {

// The callback captures this, so its registration must end before the hub does.
SteamListenerHub::~SteamListenerHub() { overlayCallback_.Dispose(); }

void SteamListenerHub::Initialize() {
  engine::Debug::Log(SteamPlatformBackend::InitializeLog);
  if (!SteamBootstrap::Initialized()) return;
  SteamPlatformBackend::LogConnected();
  overlayCallback_.Dispose();
  overlayCallback_ = steam::CallbackDispatcher::Register<steam::GameOverlayActivated_t>(
      [this](const steam::GameOverlayActivated_t& notification) { OnOverlayActivated(notification); });
}

void SteamListenerHub::AddListener(const void* key, OverlayListener listener) {
  if (!listener) return;
  // A second add under a known key keeps the first listener and drops the new one.
  const bool known = std::any_of(listeners_.begin(), listeners_.end(), [key](const Entry& e) { return e.key == key; });
  if (!known) listeners_.push_back(Entry{key, std::move(listener)});
}

void SteamListenerHub::RemoveListener(const void* key) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [key](const Entry& e) { return e.key == key; });
  if (it != listeners_.end()) listeners_.erase(it);
}

void SteamListenerHub::OnOverlayActivated(const steam::GameOverlayActivated_t& notification) {
  isOverlayActive_ = notification.m_bActive != 0;
  // Over a copy: a listener may add or remove listeners while it is called.
  const std::vector<Entry> listeners = listeners_;
  for (const Entry& e : listeners) e.listener(isOverlayActive_);
}

void SteamListenerHub::Dispose() {
  listeners_.clear();
  overlayCallback_.Dispose();
}

}  // namespace orvane
