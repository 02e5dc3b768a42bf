// Arbitrary text as the localization settings file, a string table or an asset table, through the
// loaders the game uses; every string of a table that loads is formatted. A file must load or be
// refused with a logged error. The first byte picks the file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/content/JsonText.h"
#include "engine/core/Player.h"
#include "localization/LocalizationSettings.h"
#include "localization/LocalizedDatabase.h"

namespace {

namespace fs = std::filesystem;
using localization::LocalizationSettings;

const fs::path& Folder() {
  static const fs::path f = fuzzing::Scratch() / "localization";
  return f;
}

// The locales of the last settings file are destroyed (a reset only lets go of them), and tables
// released by the reset go at the end of a frame.
void Reset() {
  for (const auto& locale : LocalizationSettings::AvailableLocales().Locales()) engine::Object::DestroyImmediate(locale.get());
  LocalizationSettings::SetContentFolder(Folder().string());
  engine::Player::Step();
}

void Settings(std::string_view text) {
  Reset();
  fuzzing::Write(Folder() / "settings.json", text);
  (void)LocalizationSettings::AvailableLocales().Locales().size();
  (void)LocalizationSettings::SelectedLocale();
  (void)LocalizationSettings::ProjectLocale();
}

void Table(std::string_view text, bool strings) {
  Reset();
  fuzzing::Write(Folder() / "en" / "Table.json", text);
  static engine::Ref<localization::Locale> en =
      localization::Locale::CreateLocale(localization::LocaleIdentifier("en"), "English");
  if (!strings) {
    (void)LocalizationSettings::AssetDatabase().GetTable("Table", en);
    (void)LocalizationSettings::AssetDatabase().GetEntryAddress("Table", "a", en);
    return;
  }
  if (!LocalizationSettings::StringDatabase().GetTable("Table", en)) return;
  // Every entry a table holds formats, with and without arguments.
  std::string error;
  const auto doc = engine::JsonText::Parse(text, error);
  FUZZ_CHECK(doc && doc->is_object() && doc->contains("entries"));
  int n = 0;
  for (const auto& [key, value] : (*doc)["entries"].items()) {
    (void)value;
    if (++n > 16) break;
    (void)LocalizationSettings::StringDatabase().GetLocalizedString("Table", key, en);
    (void)LocalizationSettings::StringDatabase().GetLocalizedString("Table", key, en, {"1", "two", "-3.5"});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  const fuzzing::Split in = fuzzing::Select(data, size);
  switch (in.selector % 3) {
    case 0: Settings(in.rest); break;
    case 1: Table(in.rest, true); break;
    case 2: Table(in.rest, false); break;
  }
  return 0;
}
