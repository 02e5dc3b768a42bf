#include "steam/SteamApi.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "steam/StoreClient.h"

namespace steam {

// The interfaces are tags: the stand-in keeps one state.
struct ISteamClient {};
struct ISteamUser {};
struct ISteamUserStats {};
struct ISteamUtils {};
struct ISteamFriends {};

namespace {

constexpr HSteamPipe kPipe = 1;
constexpr HSteamUser kUser = 1;

struct PendingCallback {
  int type = 0;
  std::vector<std::uint8_t> bytes;
};

struct State {
  std::optional<StoreClientSettings> configured;
  StoreClientSettings settings;
  // Set after the settings are in place: the handheld query may come from a worker.
  std::atomic<bool> started = false;
  bool canWrite = true;
  std::map<std::string, bool> achievements;
  std::map<std::string, std::int64_t> stats;
  std::vector<StoreClient::Call> calls;
  SteamAPIWarningMessageHook_t warningHook = nullptr;
  // Callbacks raised since the last RunFrame, those it made ready, and the one taken and not freed.
  std::deque<PendingCallback> raised;
  std::deque<PendingCallback> ready;
  std::optional<PendingCallback> held;
  std::int64_t runFrames = 0;
  bool packingMismatch = false;
  ISteamClient client;
  ISteamUser user;
  ISteamUserStats userStats;
  ISteamUtils utils;
  ISteamFriends friends;
};

State& S() {
  static auto* state = new State();
  return *state;
}

void Record(const char* entry, std::string argument = {}) {
  S().calls.push_back({entry, std::move(argument), engine::Time::timeAsDouble(), engine::Time::frameCount()});
}

std::filesystem::path Folder() { return engine::Application::persistentDataPath(); }

// Reads achievements and statistics; a file that cannot be read is copied aside and the client
// starts empty. When even the copy fails, nothing is written over the file for this run.
void LoadStats() {
  State& s = S();
  s.achievements.clear();
  s.stats.clear();
  s.canWrite = true;
  const auto path = StoreClient::StatsFile();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string reason;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error("cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<nlohmann::json> parsed = engine::JsonText::Parse(text.str(), error);
    if (!parsed) throw std::runtime_error(error);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) throw std::runtime_error("the document is not an object");
    std::map<std::string, bool> achievements;
    std::map<std::string, std::int64_t> stats;
    if (auto it = doc.find("achievements"); it != doc.end()) {
      if (!it->is_object()) throw std::runtime_error("\"achievements\" is not an object");
      for (const auto& [name, value] : it->items()) {
        if (!value.is_boolean()) throw std::runtime_error(fmt::format("achievement \"{}\" is not true or false", name));
        achievements[name] = value.get<bool>();
      }
    }
    if (auto it = doc.find("stats"); it != doc.end()) {
      if (!it->is_object()) throw std::runtime_error("\"stats\" is not an object");
      for (const auto& [name, value] : it->items()) {
        std::int64_t number = 0;
        switch (engine::JsonText::ToNumber(value, number)) {
          case engine::JsonText::NumberFault::None: break;
          case engine::JsonText::NumberFault::WrongType:
            throw std::runtime_error(fmt::format("statistic \"{}\" is not an integer", name));
          case engine::JsonText::NumberFault::OutOfRange:
            throw std::runtime_error(fmt::format("statistic \"{}\" is out of range", name));
        }
        stats[name] = number;
      }
    }
    s.achievements = std::move(achievements);
    s.stats = std::move(stats);
    return;
  } catch (const std::exception& e) {
    reason = e.what();
  }
  auto copy = path;
  copy += StoreClient::UnreadableSuffix;
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    s.canWrite = false;
    engine::Debug::LogError(fmt::format("store client: cannot read {} ({}), nor keep a copy ({}); starting empty "
                                        "and leaving the file as it is",
                                        path.string(), reason, ec.message()));
  } else {
    engine::Debug::LogError(fmt::format("store client: cannot read {} ({}); kept it as {} and starting empty",
                                        path.string(), reason, copy.string()));
  }
}

bool WriteStats() {
  State& s = S();
  const auto path = StoreClient::StatsFile();
  if (!s.canWrite) {
    engine::Debug::LogError(fmt::format("store client: not writing {}: its unreadable contents were not kept",
                                        path.string()));
    return false;
  }
  nlohmann::json doc = {{"achievements", nlohmann::json::object()}, {"stats", nlohmann::json::object()}};
  for (const auto& [name, achieved] : s.achievements) doc["achievements"][name] = achieved;
  for (const auto& [name, value] : s.stats) doc["stats"][name] = value;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << '\n';
    if (!out) {
      engine::Debug::LogError(fmt::format("store client: cannot write {}", temporary.string()));
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    engine::Debug::LogError(fmt::format("store client: cannot replace {} ({})", path.string(), ec.message()));
    return false;
  }
  return true;
}

template <class I>
I* When(I& member) {
  return S().started ? &member : nullptr;
}

bool Named(const char* name) { return name && *name; }

}  // namespace

bool SteamAPI_Init() {
  State& s = S();
  Record("SteamAPI_Init");
  if (s.started) return true;
  s.settings = s.configured ? *s.configured : StoreClientSettings::LoadOrDefault(Folder());
  if (s.settings.StartFails) return false;
  LoadStats();
  s.started = true;
  return true;
}

void SteamAPI_Shutdown() {
  Record("SteamAPI_Shutdown");
  State& s = S();
  s.started = false;
  s.warningHook = nullptr;
  s.raised.clear();
  s.ready.clear();
  s.held.reset();
}

void SteamAPI_ManualDispatch_Init() { Record("SteamAPI_ManualDispatch_Init"); }

HSteamPipe SteamAPI_GetHSteamPipe() { return S().started ? kPipe : 0; }

void SteamAPI_ManualDispatch_RunFrame(HSteamPipe pipe) {
  State& s = S();
  ++s.runFrames;
  if (!s.started || pipe != kPipe) return;
  while (!s.raised.empty()) {
    s.ready.push_back(std::move(s.raised.front()));
    s.raised.pop_front();
  }
}

bool SteamAPI_ManualDispatch_GetNextCallback(HSteamPipe pipe, CallbackMsg_t* callback) {
  State& s = S();
  if (!s.started || pipe != kPipe || !callback || s.ready.empty()) return false;
  s.held = std::move(s.ready.front());
  s.ready.pop_front();
  Record("SteamAPI_ManualDispatch_GetNextCallback", std::to_string(s.held->type));
  callback->m_hSteamUser = kUser;
  callback->m_iCallback = s.held->type;
  callback->m_pubParam = s.held->bytes.data();
  callback->m_cubParam = static_cast<int>(s.held->bytes.size());
  return true;
}

void SteamAPI_ManualDispatch_FreeLastCallback(HSteamPipe pipe) {
  Record("SteamAPI_ManualDispatch_FreeLastCallback");
  if (pipe == kPipe) S().held.reset();
}

ISteamClient* SteamClient() { return When(S().client); }
ISteamUser* SteamUser() { return When(S().user); }
ISteamUserStats* SteamUserStats() { return When(S().userStats); }
ISteamUtils* SteamUtils() { return When(S().utils); }
ISteamFriends* SteamFriends() { return When(S().friends); }

void SteamAPI_ISteamClient_SetWarningMessageHook(ISteamClient* self, SteamAPIWarningMessageHook_t hook) {
  Record("SteamAPI_ISteamClient_SetWarningMessageHook");
  if (self) S().warningHook = hook;
}

std::uint64_t SteamAPI_ISteamUser_GetSteamID(ISteamUser* self) {
  Record("SteamAPI_ISteamUser_GetSteamID");
  return self ? S().settings.SteamId : 0;
}
AppId_t SteamAPI_ISteamUtils_GetAppID(ISteamUtils* self) {
  Record("SteamAPI_ISteamUtils_GetAppID");
  return self ? S().settings.AppId : 0;
}
bool SteamAPI_ISteamUtils_IsSteamRunningOnSteamDeck(ISteamUtils* self) {
  return self && S().settings.RunningOnSteamDeck;
}
const char* SteamAPI_ISteamFriends_GetPersonaName(ISteamFriends* self) {
  Record("SteamAPI_ISteamFriends_GetPersonaName");
  return self ? S().settings.PersonaName.c_str() : "";
}

bool SteamAPI_ISteamUserStats_SetAchievement(ISteamUserStats* self, const char* name) {
  Record("SteamAPI_ISteamUserStats_SetAchievement", name ? name : "");
  if (!self || !Named(name)) return false;
  S().achievements[name] = true;
  return true;
}

bool SteamAPI_ISteamUserStats_GetAchievement(ISteamUserStats* self, const char* name, bool* achieved) {
  if (!self || !Named(name) || !achieved) return false;
  auto it = S().achievements.find(name);
  *achieved = it != S().achievements.end() && it->second;
  return true;
}

bool SteamAPI_ISteamUserStats_ClearAchievement(ISteamUserStats* self, const char* name) {
  Record("SteamAPI_ISteamUserStats_ClearAchievement", name ? name : "");
  if (!self || !Named(name)) return false;
  S().achievements[name] = false;
  return true;
}

bool SteamAPI_ISteamUserStats_StoreStats(ISteamUserStats* self) {
  Record("SteamAPI_ISteamUserStats_StoreStats");
  return self && WriteStats();
}

bool SteamAPI_ISteamUserStats_ResetAllStats(ISteamUserStats* self, bool achievementsToo) {
  Record("SteamAPI_ISteamUserStats_ResetAllStats", achievementsToo ? "true" : "false");
  if (!self) return false;
  S().stats.clear();
  if (achievementsToo) S().achievements.clear();
  return true;
}

void StoreClient::Configure(StoreClientSettings settings) { S().configured = std::move(settings); }

void StoreClient::ResetForTests() {
  State& s = S();
  s.configured.reset();
  s.settings = {};
  s.started = false;
  s.canWrite = true;
  s.achievements.clear();
  s.stats.clear();
  s.calls.clear();
  s.warningHook = nullptr;
  s.raised.clear();
  s.ready.clear();
  s.held.reset();
  s.runFrames = 0;
  s.packingMismatch = false;
}

bool StoreClient::Started() { return S().started; }
const StoreClientSettings& StoreClient::Settings() { return S().settings; }
std::filesystem::path StoreClient::StatsFile() { return Folder() / StatsFileName; }
bool StoreClient::IsAchieved(const std::string& name) {
  auto it = S().achievements.find(name);
  return it != S().achievements.end() && it->second;
}
const std::map<std::string, std::int64_t>& StoreClient::Stats() { return S().stats; }
const std::vector<StoreClient::Call>& StoreClient::Calls() { return S().calls; }
bool StoreClient::CanWrite() { return S().canWrite; }
std::int64_t StoreClient::RunFrameCount() { return S().runFrames; }
std::size_t StoreClient::PendingCallbackCount() { return S().raised.size() + S().ready.size(); }
bool StoreClient::HoldsCallback() { return S().held.has_value(); }

bool StoreClient::RaiseOverlayChange(bool active, bool userInitiated) {
  State& s = S();
  if (!s.started) return false;
  GameOverlayActivated_t notification{};
  notification.m_bActive = active ? 1 : 0;
  notification.m_bUserInitiated = userInitiated;
  notification.m_nAppID = s.settings.AppId;
  PendingCallback callback{GameOverlayActivated_t::k_iCallback, std::vector<std::uint8_t>(sizeof notification)};
  std::memcpy(callback.bytes.data(), &notification, sizeof notification);
  s.raised.push_back(std::move(callback));
  return true;
}

bool StoreClient::RaiseWarning(int severity, const std::string& message) {
  State& s = S();
  if (!s.started || !s.warningHook) return false;
  s.warningHook(severity, message.c_str());
  return true;
}

void StoreClient::SetPackingMismatch(bool mismatch) { S().packingMismatch = mismatch; }
bool StoreClient::PackingMismatch() { return S().packingMismatch; }

}  // namespace steam
