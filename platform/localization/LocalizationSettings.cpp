/*
 * Holds the state of localization in one instance: settings are read on first need, a startup
 * locale is picked from them, and later changes of locale are announced. Accessors that need
 * locales call EnsureLoaded first, and SelectStartupLocale fills the selection only while it is
 * empty. Changing the locale releases the cached tables and starts a new initialization operation.
 */
#include "localization/LocalizationSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"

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
  // Reset comes first so that nothing read from the old folder survives; the new one is read on
  // next use.
  Reset();
  Instance().folder_ = std::move(folder);
}

void LocalizationSettings::SetSystemLanguage(std::string code) { Instance().systemLanguage_ = std::move(code); }

// The folder, the system language and the subscribers of the change event are kept.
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
  // Set before reading, so a missing or broken file is logged once and not tried again until
  // Reset.
  loaded_ = true;
  const std::filesystem::path path = std::filesystem::path(ContentFolder()) / "settings.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Debug::LogError("Localization: no settings file at " + path.string());
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::JsonText::Parse(text.str(), error);
  if (!parsed) {
    engine::Debug::LogError("Localization: settings file " + path.string() + " is not valid: " + error);
  } else if (!parsed->is_object()) {
    engine::Debug::LogError("Localization: settings file " + path.string() + " is not valid: not an object");
  } else {
    const nlohmann::json& doc = *parsed;
    if (auto it = doc.find("locales"); it != doc.end() && it->is_array())
      for (const auto& l : *it) {
        // An entry without a string code is skipped; one without a string name uses its code as
        // the name.
        if (!l.is_object() || !l.contains("code") || !l["code"].is_string()) continue;
        const std::string code = l["code"].get<std::string>();
        const std::string name = l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : code;
        locales_.AddLocale(Locale::CreateLocale(LocaleIdentifier(code), name));
      }
    // Read after the locales, because the code is looked up among them.
    if (auto it = doc.find("projectLocale"); it != doc.end() && it->is_string())
      project_ = locales_.GetLocale(LocaleIdentifier(it->get<std::string>()));
    if (auto it = doc.find("startupSelectors"); it != doc.end() && it->is_array()) {
      // A given array replaces the defaults entirely, even when it is empty.
      selectors_.clear();
      for (const auto& s : *it)
        if (s.is_string()) selectors_.push_back(s.get<std::string>());
    }
  }
  // An absent or unknown project locale falls back to the first one listed.
  if (!project_ && !locales_.Locales().empty()) project_ = locales_.Locales().front();
}

// With system language "fr", locales "en" and "ja", project locale "en" and the default selectors,
// "system" finds nothing and "project" selects "en".
void LocalizationSettings::SelectStartupLocale() {
  EnsureLoaded();
  // An existing selection is kept, so a locale set before initialization wins over the selectors.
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
  // When no selector finds a locale, the project locale is used, which is null if there are no
  // locales.
  selected_ = project_;
}

AsyncOperationHandle<LocalizationSettings*> LocalizationSettings::InitializationOperation() {
  auto& s = Instance();
  // Callers share one operation until it is replaced. Keeping it in init_ matters because the
  // queue holds only a weak reference to it.
  if (!s.init_.IsValid())
    s.init_ = AsyncOperationHandle<LocalizationSettings*>::Start([&s] {
      s.SelectStartupLocale();
      return &s;
    });
  return s.init_;
}

engine::Ref<Locale> LocalizationSettings::SelectedLocale() {
  auto& s = Instance();
  // Selects at once when needed, without waiting for the initialization operation.
  s.SelectStartupLocale();
  return s.selected_;
}

AsyncOperationHandle<engine::Ref<Locale>> LocalizationSettings::SelectedLocaleAsync() {
  // Each call starts its own operation. The work is dropped if neither the handle nor a registered
  // callback keeps it alive until the queue runs.
  return AsyncOperationHandle<engine::Ref<Locale>>::Start([] { return SelectedLocale(); });
}

void LocalizationSettings::SetSelectedLocale(const engine::Ref<Locale>& locale) {
  auto& s = Instance();
  s.EnsureLoaded();
  // The raw pointers must match too, so references that merely compare equal still count as a
  // change.
  if (locale == s.selected_ && locale.raw() == s.selected_.raw()) return;
  s.strings_.ReleaseAllTables();
  s.assets_.ReleaseAllTables();
  s.selected_ = locale;
  // The new operation is in place before the event is raised, so listeners asking for it do not
  // get the old one.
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
  // Does not touch the current selection; it matters the next time a startup locale is picked.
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
