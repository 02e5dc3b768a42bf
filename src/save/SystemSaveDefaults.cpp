/*
 * Holds three replaceable callbacks that answer platform questions and gives each a fallback for
 * when none is set. The callbacks share one mutex-guarded store; a getter copies its callback
 * under the lock, releases it, then calls the copy.
 */
#include "save/SystemSaveDefaults.h"

#include <mutex>

#include "steam/SteamApi.h"

namespace orvane {

namespace {

// An empty function means that no query is set, so passing one to a setter brings the fallback
// back.
struct Queries {
  std::mutex mutex;
  std::function<bool()> handheld;
  std::function<std::string()> locale;
  std::function<float()> brightness;
};

Queries& PlatformQueries() {
  // Never deleted, so the store stays usable even for calls made while static objects are being
  // destroyed.
  static auto* queries = new Queries();
  return *queries;
}

template <class R>
R Ask(const std::function<R()>& query, R fallback) {
  return query ? query() : fallback;
}

}  // namespace

void SystemSaveDefaults::SetHandheldQuery(std::function<bool()> query) {
  std::lock_guard lock(PlatformQueries().mutex);
  PlatformQueries().handheld = std::move(query);
}
bool SystemSaveDefaults::IsHandheld() {
  std::function<bool()> query;
  {
    // The lock covers only the copy: std::mutex is not recursive, so a query that called a setter
    // under it would deadlock.
    std::lock_guard lock(PlatformQueries().mutex);
    query = PlatformQueries().handheld;
  }
  // The game asks the store client whether it runs on the handheld device.
  return query ? query() : steam::SteamAPI_ISteamUtils_IsSteamRunningOnSteamDeck(steam::SteamUtils());
}

void SystemSaveDefaults::SetLocaleQuery(std::function<std::string()> query) {
  std::lock_guard lock(PlatformQueries().mutex);
  PlatformQueries().locale = std::move(query);
}
std::string SystemSaveDefaults::SelectedLocaleCode() {
  std::function<std::string()> query;
  {
    std::lock_guard lock(PlatformQueries().mutex);
    query = PlatformQueries().locale;
  }
  return Ask(query, std::string("en"));
}

void SystemSaveDefaults::SetBrightnessQuery(std::function<float()> query) {
  std::lock_guard lock(PlatformQueries().mutex);
  PlatformQueries().brightness = std::move(query);
}
float SystemSaveDefaults::ScreenBrightness() {
  std::function<float()> query;
  {
    std::lock_guard lock(PlatformQueries().mutex);
    query = PlatformQueries().brightness;
  }
  return Ask(query, 1.0f);
}

}  // namespace orvane
