/*
 * Checks localized strings and assets, from loading tables to components that push them into
 * labels. LocalizationSettings is static: a test first points it at a content folder, bundled or
 * written on the spot, then asks its databases for tables of the selected locale. Work requested
 * asynchronously completes in Player::Step() or through WaitForCompletion(), while direct lookups
 * answer at once. Changing the selected locale replaces the tables and makes active event
 * components send again, which the last tests follow from prefab text to the label.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "localization/LocalizationSettings.h"
#include "localization/LocalizeEvents.h"
#include "localization/LocalizedString.h"
#include "engine/serialization/PrefabFile.h"
#include "ui/tmp/TMP_Text.h"

using namespace engine;
using namespace localization;

namespace {
// A localized-asset event for materials, as a game declares one.
class MaterialAssetEvent
    : public LocalizedAssetEvent<Material, LocalizedAsset<Material>, ui::UnityEvent<Ref<Material>>> {};
}  // namespace
// Content refers to the component by this registered name, as the "type" entries of the prefab in
// the last test do.
ENGINE_REGISTER_TYPE_NAMED(MaterialAssetEvent, MaterialAssetEvent)

namespace {
// The bundled localization content: English (project locale) and Japanese.
struct Bundled {
  // The settings outlive a single test, so each test sets its folder before anything else.
  // Afterwards initialization is pending again, which the first test relies on.
  Bundled() { LocalizationSettings::SetContentFolder(std::string(ORVANE_TEST_CONTENT) + "/localization"); }
};

// A folder of localization content written by the test.
struct Folder {
  std::filesystem::path root;
  // Starts by deleting the folder, so files left by an aborted run cannot leak in; the name keeps
  // the folders of different tests apart.
  explicit Folder(const std::string& name) : root(std::filesystem::temp_directory_path() / ("orvane-l10n-" + name)) {
    std::filesystem::remove_all(root);
    // Opening an output file creates no directories, so "en" has to exist before Write() is used
    // for it. A test with another locale makes that directory itself.
    std::filesystem::create_directories(root / "en");
    Write("settings.json", R"({"projectLocale":"en","locales":[{"code":"en"}]})");
    // Comes last, once settings.json is there to be read.
    LocalizationSettings::SetContentFolder(root.string());
  }
  ~Folder() { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // caller's next step. An existing file is replaced.
  void Write(const std::string& rel, const std::string& text) const { std::ofstream(root / rel) << text; }
};

// Shows how a caller supplies its own fallback: a missing table and a missing key both end in the
// fallback, and the result is a string of its own that does not depend on the table staying
// loaded.
std::string Lookup(const std::string& table, const std::string& key, const std::string& fallback) {
  auto t = LocalizationSettings::StringDatabase().GetTable(table);
  const StringTableEntry* e = t ? t->GetEntry(key) : nullptr;
  return e ? e->Value() : fallback;
}
}  // namespace

TEST(Localization, InitializationCompletesThroughThePlayerLoop) {
  Bundled b;
  auto init = LocalizationSettings::InitializationOperation();
  EXPECT_FALSE(init.IsDone());
  bool completed = false;
  init.Completed([&](const AsyncOperationHandle<LocalizationSettings*>& h) {
    completed = h.Status() == AsyncOperationStatus::Succeeded;
  });
  // One pass of the player loop finishes the operation and runs the completion callback; before
  // it, the handle must report not done.
  Player::Step();
  EXPECT_TRUE(init.IsDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(LocalizationSettings::SelectedLocale()->Identifier().Code(), "en");
  EXPECT_EQ(LocalizationSettings::ProjectLocale()->Identifier().Code(), "en");
  ASSERT_EQ(LocalizationSettings::AvailableLocales().Locales().size(), 2u);
  EXPECT_EQ(LocalizationSettings::AvailableLocales().GetLocale("ja")->LocaleName(), "Japanese");
  EXPECT_EQ(LocalizationSettings::AvailableLocales().GetLocale("fr"), nullptr);
}

TEST(Localization, SystemLanguagePicksTheStartupLocale) {
  Bundled b;
  // Set before anything asks for the selected locale. The project locale is "en", so getting "ja"
  // shows that the system language takes precedence at startup.
  LocalizationSettings::SetSystemLanguage("ja");
  EXPECT_EQ(LocalizationSettings::SelectedLocale()->Identifier().Code(), "ja");
}

TEST(Localization, EntryInTwoLocalesAndSwitchingWithItsEvent) {
  Bundled b;
  LocalizationSettings::InitializationOperation().WaitForCompletion();
  EXPECT_EQ(Lookup("Common", "Yes", "?"), "Yes");

  std::vector<std::string> changes;
  const auto handler = LocalizationSettings::SelectedLocaleChanged().Add(
      [&](const Ref<Locale>& l) { changes.push_back(l->Identifier().Code()); });
  // Held across the locale change on purpose, to show further down that the handle turns empty
  // when its table is released.
  auto en = LocalizationSettings::StringDatabase().GetTable("Common");
  const Ref<Locale> ja = LocalizationSettings::AvailableLocales().GetLocale("ja");
  LocalizationSettings::SetSelectedLocale(ja);
  LocalizationSettings::SetSelectedLocale(ja);  // the same locale again: no event
  EXPECT_EQ(changes, (std::vector<std::string>{"ja"}));

  auto init = LocalizationSettings::InitializationOperation();  // a new operation for the new locale
  EXPECT_FALSE(init.IsDone());
  Player::Step();
  EXPECT_TRUE(init.IsDone());
  EXPECT_FALSE(en);  // the old locale's tables were released
  EXPECT_EQ(Lookup("Common", "Yes", "?"), "はい");
  EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("Common", "Cancel"), "キャンセル");
  auto jaTable = LocalizationSettings::StringDatabase().GetTable("Common");
  EXPECT_EQ(jaTable->LocaleIdentifier().Code(), "ja");
  // Naming a locale explicitly fetches its table without changing the selection, so the English
  // text is available while Japanese is selected.
  EXPECT_EQ(LocalizationSettings::StringDatabase().GetTable("Common",
                                                            LocalizationSettings::AvailableLocales().GetLocale("en"))
                ->GetEntry("Yes")
                ->Value(),
            "Yes");
  LocalizationSettings::SelectedLocaleChanged().Remove(handler);  // it writes to this test's locals
}

TEST(Localization, MissingKeyReachesTheCallersFallback) {
  Bundled b;
  EXPECT_EQ(Lookup("Common", "NoSuchKey", "fallback"), "fallback");
  EXPECT_EQ(Lookup("NoSuchTable", "Yes", "fallback"), "fallback");
  // Unlike Lookup(), this call has no caller's fallback: it returns a text naming the key and the
  // table, so the gap is visible on screen.
  EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("Common", "NoSuchKey"),
            "No translation found for 'NoSuchKey' in Common");
  // Names that would leave the localization folder are refused like a missing table.
  EXPECT_FALSE(LocalizationSettings::StringDatabase().GetTable("../settings"));
  EXPECT_FALSE(LocalizationSettings::StringDatabase().GetTable(""));
}

TEST(Localization, RawAndSmartValues) {
  Bundled b;
  auto t = LocalizationSettings::StringDatabase().GetTable("Common");
  StringTableEntry* e = t->GetEntry("Welcome");
  ASSERT_NE(e, nullptr);
  // Value() returns the stored text with its placeholder; GetLocalizedString() is what fills {0}
  // with the first argument.
  EXPECT_EQ(e->Value(), "Welcome, {0}!");
  EXPECT_EQ(e->GetLocalizedString({"Ada"}), "Welcome, Ada!");
  EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("Common", "Welcome", {}, {"Bo"}), "Welcome, Bo!");
  EXPECT_EQ(t->GetEntry("Yes")->Key(), "Yes");
}

TEST(Localization, AsyncTableRequestsAndRelease) {
  Bundled b;
  auto& db = LocalizationSettings::StringDatabase();
  auto op = db.GetTableAsync("Common");
  // A request for an unknown table is accepted like any other and fails only when it is processed
  // in the step below.
  auto missing = db.GetTableAsync("Nope");
  EXPECT_FALSE(op.IsDone());
  Player::Step();
  ASSERT_TRUE(op.IsDone());
  EXPECT_EQ(op.Result()->GetEntry("No")->Value(), "No");
  // Failure is reported through the handle, with a status, an empty result and a stored exception,
  // so callers must check the status before using the result.
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_FALSE(missing.Result());
  EXPECT_NE(missing.OperationException(), nullptr);
  EXPECT_TRUE(db.GetTableAsync("Common").IsDone());  // cached: done at once
  // Releasing drops the table from the cache. The string request that follows still succeeds, so
  // the table is loaded again on demand.
  db.ReleaseTable("Common");
  EXPECT_FALSE(db.IsCached("Common"));
  auto text = db.GetLocalizedStringAsync("Common", "Ok");
  EXPECT_EQ(text.WaitForCompletion(), "OK");
}

TEST(Localization, AssetTableGivesAddressesPerLocale) {
  Bundled b;
  auto& assets = LocalizationSettings::AssetDatabase();
  EXPECT_EQ(assets.GetEntryAddress("Images", "TitleLogo"), "ui/title/logo_en");
  EXPECT_EQ(assets.GetTable("Images")->GetEntry("Nope"), nullptr);
  EXPECT_FALSE(LocalizationSettings::StringDatabase().GetTable("Images"));  // an asset table is no string table
  // The same table and key now lead to another address, so callers should ask again after a locale
  // change instead of keeping the old one.
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
  EXPECT_EQ(assets.GetEntryAddress("Images", "TitleLogo"), "ui/title/logo_ja");
}

TEST(Localization, LocalizedStringAndItsEventComponentFollowTheLocale) {
  Bundled b;
  LocalizedString yes("Common", "Yes");
  EXPECT_EQ(yes.GetLocalizedString(), "Yes");
  auto go = GameObject::Create("Label");
  // Inactive until the reference and the listener are set, so the listener also catches the text
  // sent on activation.
  go->SetActive(false);
  auto ev = go->AddComponent<LocalizeStringEvent>();
  ev->set_StringReference(yes);
  std::vector<std::string> shown;
  ev->OnUpdateString().AddListener([&](std::string s) { shown.push_back(std::move(s)); });
  go->SetActive(true);
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
  ev->SetEntry("No");
  // An inactive component no longer follows the locale, so the switch back to English adds nothing
  // to the list.
  go->SetActive(false);
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("en"));
  // One entry each for activation, the change to Japanese and the new entry key, in that order.
  EXPECT_EQ(shown, (std::vector<std::string>{"Yes", "はい", "いいえ"}));
}

TEST(Localization, BrokenContentGivesClearErrorsNotCrashes) {
  Folder f("broken");
  f.Write("en/Bad.json", "{ not json");
  // The number under "B" spoils just that entry; "A" from the same file must still load.
  f.Write("en/Odd.json", R"({"entries": {"A": "a", "B": 5}})");
  auto& db = LocalizationSettings::StringDatabase();
  EXPECT_FALSE(db.GetTable("Bad"));
  auto odd = db.GetTable("Odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->GetEntry("A")->Value(), "a");
  EXPECT_EQ(odd->GetEntry("B"), nullptr);  // not text: skipped

  f.Write("settings.json", "[1, 2");
  // Setting the same folder again makes the rewritten settings.json take effect.
  LocalizationSettings::SetContentFolder(f.root.string());
  EXPECT_TRUE(LocalizationSettings::AvailableLocales().Locales().empty());
  EXPECT_FALSE(LocalizationSettings::SelectedLocale());
  EXPECT_FALSE(db.GetTable("Odd"));
  // Even with no locale at all, initialization ends and yields a settings object, so code waiting
  // for it does not hang.
  EXPECT_TRUE(LocalizationSettings::InitializationOperation().WaitForCompletion() != nullptr);
}

// Content wires a label's text to a localized string: the text follows the locale, and a key the
// table lacks shows the missing-translation text.
TEST(Localization, AStringEventFromContentSetsItsLabelsText) {
  Bundled b;
  // Ids tie the parts together: each event's target refers to the text component with that id, and
  // the named method receives the localized string. The second label uses a key the table lacks.
  const auto r = PrefabFile::Parse(R"({"root": {"id": 1, "name": "Labels", "children": [
      {"id": 2, "name": "Yes", "components": [{"type": "TextMeshProUGUI", "id": 3},
        {"type": "LocalizeStringEvent", "fields": {
          "stringReference": {"table": {"tableCollectionName": "Common"}, "entry": {"key": "Yes"}},
          "onUpdateString": [{"target": {"ref": 3}, "method": "set_text"}]}}]},
      {"id": 4, "name": "Missing", "components": [{"type": "TextMeshProUGUI", "id": 5},
        {"type": "LocalizeStringEvent", "fields": {
          "stringReference": {"table": {"tableCollectionName": "Common"}, "entry": {"key": "NoSuchKey"}},
          "onUpdateString": [{"target": {"ref": 5}, "method": "set_text"}]}}]}]}})",
                                   "Labels.json");
  // The check for an empty list keeps front() from being called when there are no errors.
  ASSERT_TRUE(r.prefab) << (r.report.errors.empty() ? "" : r.report.errors.front());
  auto labels = Object::Instantiate(Ref<GameObject>(r.prefab.get()));
  // Looks the text up anew on each call, so the same lambda serves before and after a locale
  // change.
  const auto text = [&](const char* name) {
    return labels->transform()->Find(name)->gameObject()->GetComponent<ui::TMP_Text>()->text();
  };
  EXPECT_EQ(text("Yes"), "Yes");
  EXPECT_EQ(text("Missing"), "No translation found for 'NoSuchKey' in Common");
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
  // No step is run after the switch: the label has its new text as soon as the setter returns.
  EXPECT_EQ(text("Yes"), "はい");
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("en"));
  Object::Destroy(labels);
}

// Content wires a text's material to a localized asset: the event sends the asset of the selected
// locale's entry, and again after a locale change; an entry the table lacks sends nothing.
TEST(Localization, AnAssetEventFromContentSetsItsTextsMaterial) {
  Folder f("assets");
  // Replaces the settings written by the Folder constructor, which list just "en"; the folder is
  // set again further down, after the tables exist.
  f.Write("settings.json", R"({"projectLocale":"en","locales":[{"code":"en"},{"code":"ja"}]})");
  std::filesystem::create_directories(f.root / "ja");
  f.Write("en/Looks.json", R"({"type": "asset", "entries": {"Glow": "looks/glow_en"}})");
  f.Write("ja/Looks.json", R"({"type": "asset", "entries": {"Glow": "looks/glow_ja"}})");
  LocalizationSettings::SetContentFolder(f.root.string());
  // Takes the place of real asset loading. The material is named after its address, so the checks
  // can read from a label which address was requested.
  LocalizedAssetBase::SetAssetLoader([](const std::string& address) {
    auto material = Object::New<Material>();
    material->set_name(address);
    return Ref<Object>(material.get());
  });
  const auto r = PrefabFile::Parse(R"({"root": {"id": 1, "name": "Labels", "children": [
      {"id": 2, "name": "Glowing", "components": [{"type": "TextMeshProUGUI", "id": 3},
        {"type": "MaterialAssetEvent", "fields": {
          "assetReference": {"table": {"tableCollectionName": "Looks"}, "entry": {"key": "Glow"}},
          "onUpdateAsset": [{"target": {"ref": 3}, "method": "set_fontSharedMaterial"}]}}]},
      {"id": 4, "name": "Plain", "components": [{"type": "TextMeshProUGUI", "id": 5},
        {"type": "MaterialAssetEvent", "fields": {
          "assetReference": {"table": {"tableCollectionName": "Looks"}, "entry": {"key": "NoSuchKey"}},
          "onUpdateAsset": [{"target": {"ref": 5}, "method": "set_fontSharedMaterial"}]}}]}]}})",
                                   "Labels.json");
  ASSERT_TRUE(r.prefab) << (r.report.errors.empty() ? "" : r.report.errors.front());
  // The streamed front() is evaluated only when the expectation fails, and then the list has at
  // least one warning.
  EXPECT_TRUE(r.report.warnings.empty()) << r.report.warnings.front();
  auto labels = Object::Instantiate(Ref<GameObject>(r.prefab.get()));
  const auto material = [&](const char* name) {
    const auto m = labels->transform()->Find(name)->gameObject()->GetComponent<ui::TMP_Text>()->fontSharedMaterial();
    // A label that was never sent a material reads as "none", which tells it apart from one that
    // got the wrong material.
    return m ? m->name() : std::string("none");
  };
  EXPECT_EQ(material("Glowing"), "looks/glow_en");
  EXPECT_EQ(material("Plain"), "none");
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
  EXPECT_EQ(material("Glowing"), "looks/glow_ja");
  EXPECT_EQ(material("Plain"), "none");
  Object::Destroy(labels);
  // The loader is static too, so it is cleared to keep it from serving later tests.
  LocalizedAssetBase::SetAssetLoader({});
}

