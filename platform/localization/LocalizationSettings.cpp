#include "localization/LocalizationSettings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace localization {

LocalizationSettings& LocalizationSettings::Instance() {
  static LocalizationSettings s;
  return s;
}

std::string LocalizationSettings::ContentFolder() {
  const auto& s = Instance();
  return s.folder_.empty() ? engine::Application::dataPath() + "/localization" : s.folder_;
}

void LocalizationSettings::SetContentFolder(std::string folder) {
  Reset();
  Instance().folder_ = std::move(folder);
}

void LocalizationSettings::SetSystemLanguage(std::string code) { Instance().systemLanguage_ = std::move(code); }

void LocalizationSettings::Reset() {
  auto& s = Instance();
  s.strings_.ReleaseAllTables();
  s.assets_.ReleaseAllTables();
  s.loaded_ = false;
  s.locales_.Clear();
  s.selected_.reset();
  s.project_.reset();
  s.selectors_ = {"system", "project"};
  s.init_ = {};
}

// Reads settings.json; a missing or broken file leaves no locales and logs why.
void LocalizationSettings::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  const std::filesystem::path path = std::filesystem::path(ContentFolder()) / "settings.json";
  std::ifstream in(path);
  if (!in) {
    engine::Debug::LogError("Localization: no settings file at " + path.string());
    return;
  }
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    if (!doc.is_object()) throw std::runtime_error("not an object");
    if (doc.contains("locales") && doc["locales"].is_array())
      for (const auto& l : doc["locales"]) {
        if (!l.is_object() || !l.contains("code") || !l["code"].is_string()) continue;
        const std::string code = l["code"].get<std::string>();
        const std::string name = l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : code;
        locales_.AddLocale(Locale::CreateLocale(LocaleIdentifier(code), name));
      }
    if (doc.contains("projectLocale") && doc["projectLocale"].is_string())
      project_ = locales_.GetLocale(LocaleIdentifier(doc["projectLocale"].get<std::string>()));
    if (doc.contains("startupSelectors") && doc["startupSelectors"].is_array()) {
      selectors_.clear();
      for (const auto& s : doc["startupSelectors"])
        if (s.is_string()) selectors_.push_back(s.get<std::string>());
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError("Localization: settings file " + path.string() + " is not valid: " + e.what());
  }
  if (!project_ && !locales_.Locales().empty()) project_ = locales_.Locales().front();
}

void LocalizationSettings::SelectStartupLocale() {
  EnsureLoaded();
  if (selected_) return;
  for (const std::string& s : selectors_) {
    engine::Ref<Locale> l;
    if (s == "system") l = systemLanguage_.empty() ? l : locales_.GetLocale(LocaleIdentifier(systemLanguage_));
    else if (s == "project") l = project_;
    else l = locales_.GetLocale(LocaleIdentifier(s));
    if (l) {
      selected_ = l;
      return;
    }
  }
  selected_ = project_;
}

AsyncOperationHandle<LocalizationSettings*> LocalizationSettings::InitializationOperation() {
  auto& s = Instance();
  if (!s.init_.IsValid())
    s.init_ = AsyncOperationHandle<LocalizationSettings*>::Start([&s] {
      s.SelectStartupLocale();
      return &s;
    });
  return s.init_;
}

engine::Ref<Locale> LocalizationSettings::SelectedLocale() {
  auto& s = Instance();
  s.SelectStartupLocale();
  return s.selected_;
}

AsyncOperationHandle<engine::Ref<Locale>> LocalizationSettings::SelectedLocaleAsync() {
  return AsyncOperationHandle<engine::Ref<Locale>>::Start([] { return SelectedLocale(); });
}

void LocalizationSettings::SetSelectedLocale(const engine::Ref<Locale>& locale) {
  auto& s = Instance();
  s.EnsureLoaded();
  if (locale == s.selected_ && locale.raw() == s.selected_.raw()) return;
  s.strings_.ReleaseAllTables();
  s.assets_.ReleaseAllTables();
  s.selected_ = locale;
  s.init_ = {};
  InitializationOperation();
  s.selectedLocaleChanged_.Invoke(locale);
}

engine::Ref<Locale> LocalizationSettings::ProjectLocale() {
  auto& s = Instance();
  s.EnsureLoaded();
  return s.project_;
}

void LocalizationSettings::set_ProjectLocale(const engine::Ref<Locale>& locale) {
  auto& s = Instance();
  s.EnsureLoaded();
  s.project_ = locale;
}

LocalesProvider& LocalizationSettings::AvailableLocales() {
  auto& s = Instance();
  s.EnsureLoaded();
  return s.locales_;
}

engine::Event<engine::Ref<Locale>>& LocalizationSettings::SelectedLocaleChanged() {
  return Instance().selectedLocaleChanged_;
}

LocalizedStringDatabase& LocalizationSettings::StringDatabase() { return Instance().strings_; }
LocalizedAssetDatabase& LocalizationSettings::AssetDatabase() { return Instance().assets_; }

}  // namespace localization
