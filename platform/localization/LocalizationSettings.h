#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "localization/AsyncOperationHandle.h"
#include "localization/Locale.h"
#include "localization/LocalizedDatabase.h"

namespace localization {

// The localization system: the locales, the selected locale, the string and asset databases and
// the initialization operation. Its settings come from <localization folder>/settings.json:
//   {"projectLocale": "en", "locales": [{"code": "en", "name": "English"}, ...],
//    "startupSelectors": ["system", "project"]}
// At start-up the first selector that names an available locale picks the selected locale:
// "system" is the system language (SetSystemLanguage), "project" the project locale, any other
// text a locale code.
class LocalizationSettings {
 public:
  static LocalizationSettings& Instance();

  // Completes (at the next frame) once the settings are read and a locale is selected; a change of
  // the selected locale starts a new one.
  static AsyncOperationHandle<LocalizationSettings*> InitializationOperation();
  static engine::Ref<Locale> SelectedLocale();
  static void set_SelectedLocale(const engine::Ref<Locale>& locale) { SetSelectedLocale(locale); }
  static engine::Ref<Locale> GetSelectedLocale() { return SelectedLocale(); }
  // Selects a locale: the tables of the old one are released and SelectedLocaleChanged is raised.
  static void SetSelectedLocale(const engine::Ref<Locale>& locale);
  static AsyncOperationHandle<engine::Ref<Locale>> SelectedLocaleAsync();
  static engine::Ref<Locale> ProjectLocale();
  static void set_ProjectLocale(const engine::Ref<Locale>& locale);
  static LocalesProvider& AvailableLocales();
  static engine::Event<engine::Ref<Locale>>& SelectedLocaleChanged();
  static LocalizedStringDatabase& StringDatabase();
  static LocalizedAssetDatabase& AssetDatabase();

  // Where settings and tables are read from: <content folder>/localization unless set.
  static std::string ContentFolder();
  static void SetContentFolder(std::string folder);
  // The system language the "system" selector reports (none by default).
  static void SetSystemLanguage(std::string code);
  // Forgets the settings, the locales, the selection and the cached tables (tests, a new content folder).
  static void Reset();

 private:
  LocalizationSettings() = default;
  void EnsureLoaded();
  void SelectStartupLocale();

  bool loaded_ = false;
  std::string folder_;
  std::string systemLanguage_;
  std::vector<std::string> selectors_{"system", "project"};
  LocalesProvider locales_;
  engine::Ref<Locale> selected_, project_;
  engine::Event<engine::Ref<Locale>> selectedLocaleChanged_;
  LocalizedStringDatabase strings_;
  LocalizedAssetDatabase assets_;
  AsyncOperationHandle<LocalizationSettings*> init_;
};

}  // namespace localization
