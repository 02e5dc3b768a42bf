/*
 * Owns the platform backend and the overlay listener hub and forwards the game's static calls to
 * them. Initialize creates both, connects the hub only if the backend came up ready, and registers
 * the quit handler. The answers depend on three states: no backend, which counts as ready; a
 * backend that is not ready, which turns listener calls away; and a ready one. Release leads back
 * to the first.
 */
#include "boot/platform/PlatformServices.h"

#include <optional>

#include "boot/platform/SteamListenerHub.h"
#include "boot/platform/SteamPlatformBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace orvane {

namespace {

struct Statics {
  std::unique_ptr<IPlatformBackend> backend;
  std::unique_ptr<IPlatformListenerHub> hub;
  std::optional<engine::QuitRequestHandlers::HandlerId> quitHandler;
};

// Allocated once and never freed, so calls made during static destruction still find the state.
Statics& S() {
  static auto* statics = new Statics();
  return *statics;
}

}  // namespace

void PlatformServices::Initialize() {
  Statics& s = S();
  s.backend = std::make_unique<SteamPlatformBackend>();
  s.hub = std::make_unique<SteamListenerHub>();
  engine::Debug::Log(InitializeLog);
  s.backend->Initialize();
  // Without a ready backend the hub exists but stays unconnected.
  if (s.backend->IsReady()) {
    engine::Debug::Log(HubLog);
    s.hub->Initialize();
  }
  // One handler however often this runs.
  if (s.quitHandler) engine::Application::wantsToQuit().Remove(*s.quitHandler);
  s.quitHandler = engine::Application::wantsToQuit().Add(&PlatformServices::OnWantsToQuit);
}

bool PlatformServices::OnWantsToQuit() {
  Statics& s = S();
  if (s.quitHandler) engine::Application::wantsToQuit().Remove(*s.quitHandler);
  // The id goes with the handler, so a later Initialize does not try to remove it again.
  s.quitHandler.reset();
  // Without a backend the check passes and Release finds nothing to close, as on a quit after
  // Shutdown has already released both.
  if (s.backend && !s.backend->IsReady()) return true;
  Release();
  return true;
}

void PlatformServices::Shutdown() {
  Statics& s = S();
  if (s.backend && !s.backend->IsReady()) return;
  Release();
}

void PlatformServices::ResetForTests() {
  Release();
  S().quitHandler.reset();  // the application's handlers are reset with it
}

// Disposes both objects before freeing either; the null checks let it run again with nothing left.
void PlatformServices::Release() {
  Statics& s = S();
  if (s.backend) s.backend->Dispose();
  if (s.hub) s.hub->Dispose();
  s.backend.reset();
  s.hub.reset();
}

bool PlatformServices::IsReady() { return !S().backend || S().backend->IsReady(); }

bool PlatformServices::IsOverlayActive() { return S().hub && S().hub->IsOverlayActive(); }

std::optional<std::string> PlatformServices::UserId() {
  if (!S().backend) return std::nullopt;
  return S().backend->UserId();
}

// The exact opposite of IsReady. A missing backend is not refused, which is why the callers test
// the hub as well.
bool PlatformServices::Refused() { return S().backend && !S().backend->IsReady(); }

void PlatformServices::AddOverlayListener(const void* key, OverlayListener listener) {
  if (Refused() || !S().hub) return;
  S().hub->AddListener(key, std::move(listener));
}

void PlatformServices::RemoveOverlayListener(const void* key) {
  if (Refused() || !S().hub) return;
  S().hub->RemoveListener(key);
}

void PlatformServices::AddSecondaryListener(const void* key, OverlayListener listener) {
  if (Refused() || !S().hub) return;
  S().hub->AddSecondaryListener(key, std::move(listener));
}

void PlatformServices::RemoveSecondaryListener(const void* key) {
  if (Refused() || !S().hub) return;
  S().hub->RemoveSecondaryListener(key);
}

IPlatformBackend* PlatformServices::Backend() { return S().backend.get(); }
IPlatformListenerHub* PlatformServices::Hub() { return S().hub.get(); }
bool PlatformServices::QuitHandlerRegistered() { return S().quitHandler.has_value(); }

}  // namespace orvane
