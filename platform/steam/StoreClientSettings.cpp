#include "steam/StoreClientSettings.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <type_traits>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"
#include "engine/core/Debug.h"

namespace steam {

namespace {

template <class T>
void Read(const nlohmann::json& doc, const char* key, T& target) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  const auto wrong = [key] {
    return std::runtime_error(fmt::format("store client settings: \"{}\" has the wrong type or range", key));
  };
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) throw wrong();
    target = it->template get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // Only whole numbers that fit: no sign change, no truncation.
    if (engine::JsonText::ToNumber(*it, target) != engine::JsonText::NumberFault::None) throw wrong();
  } else {
    if (!it->is_string()) throw wrong();
    target = it->template get<T>();
  }
}

}  // namespace

StoreClientSettings StoreClientSettings::Parse(const std::string& text) {
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::JsonText::Parse(text, error);
  if (!parsed) throw std::runtime_error(fmt::format("store client settings: {}", error));
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object()) throw std::runtime_error("store client settings: the document is not an object");
  StoreClientSettings settings;
  Read(doc, "startFails", settings.StartFails);
  Read(doc, "steamId", settings.SteamId);
  Read(doc, "personaName", settings.PersonaName);
  Read(doc, "appId", settings.AppId);
  Read(doc, "runningOnSteamDeck", settings.RunningOnSteamDeck);
  return settings;
}

StoreClientSettings StoreClientSettings::LoadOrDefault(const std::filesystem::path& folder) {
  const auto path = folder / FileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    engine::Debug::LogError(fmt::format("store client settings: cannot read {}", path.string()));
    return {};
  }
  try {
    return Parse(text.str());
  } catch (const std::runtime_error& e) {
    engine::Debug::LogError(fmt::format("{} ({}); using the defaults", e.what(), path.string()));
    return {};
  }
}

}  // namespace steam
