// The string-table cache asks the database once per table and asks again after a failure or a
// release; the asset cache keeps one load per (table, key), reports every failure by value and lets
// go of a load that a release overtook.
#include "flow/minigame/LocalizedAssetCache.h"
#include "presentation/localization/StringTableCache.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using addressables::Addressables;
using engine::Player;
using localization::LocalizationSettings;
using localization::TableReference;
using orvane::LocalizedAssetCache;
using orvane::StringTableCache;

// Runs both caches against the test content. The caches, the localization database and the
// addressables are all reached through static functions, so the tests work on state that is not
// held in the fixture.
class LocalizedCachesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::SetFrameRate(60);
        // The data path comes first because the two initializations below read their content from
        // under it.
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        LocalizationSettings::InitializationOperation().WaitForCompletion();
        Addressables::InitializeAsync().WaitForCompletion();
    }
    // Steps the player until the task is done, within a limit of 10, and expects success even
    // where the load itself failed: a failure shows as an empty result. The result is returned by
    // reference, so a caller that passes a temporary task must copy or use it within the same
    // statement.
    template <class T>
    static const T& Await(const task::Task<T>& t) {
        EXPECT_TRUE(Player::RunUntil([&] { return t.IsCompleted(); }, 10));
        EXPECT_EQ(t.Status(), task::TaskStatus::Succeeded) << "failures are reported by value";
        return t.GetResult();
    }
    // For preloads, which carry no result. A preload of a missing table also ends as succeeded, so
    // callers look at Tables() or the log to learn the outcome.
    static void Await(const task::Task<void>& t) {
        EXPECT_TRUE(Player::RunUntil([&] { return t.IsCompleted(); }, 10));
        EXPECT_EQ(t.Status(), task::TaskStatus::Succeeded) << "failures are reported by value";
    }
    // Counts messages of all types, which lets a test claim that nothing whatever was logged.
    static size_t Logged() { return engine::Debug::Captured().size(); }
};

TEST_F(LocalizedCachesTest, StringTablesAreAskedOnceAndReleasedTogether) {
    EXPECT_FALSE(StringTableCache::GetTable(""));
    const auto common = StringTableCache::GetTable("Common");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetEntry("Yes")->Value(), "Yes");
    auto& database = LocalizationSettings::StringDatabase();
    EXPECT_TRUE(database.IsCached(TableReference("Common")));
    database.ReleaseTable(TableReference("Common"));  // behind the cache's back
    EXPECT_EQ(StringTableCache::GetTable("Common"), common) << "the cache holds it; the database is not asked";
    // This is the proof that the cache answered by itself: had the request gone to the database,
    // the table would be cached there again.
    EXPECT_FALSE(database.IsCached(TableReference("Common")));

    // Log counts are compared with a count taken just before, since earlier messages stay in the
    // capture. Two requests give one error because the first failure is remembered. The
    // asynchronous request behaves differently and asks again.
    const size_t errors = engine::Debug::CountOf(engine::LogType::Error);
    EXPECT_FALSE(StringTableCache::GetTable("NoSuchTable"));
    EXPECT_FALSE(StringTableCache::GetTable("NoSuchTable"));
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), errors + 1) << "a missing table is kept as none";

    StringTableCache::GetTable("Common");
    // The cache still held the table although the database had dropped it. After this release the
    // next request has to go to the database, which then has the table cached once more.
    StringTableCache::ReleaseAll();
    StringTableCache::GetTable("Common");
    EXPECT_TRUE(database.IsCached(TableReference("Common"))) << "asked again after the release";
    StringTableCache::ReleaseAll();
    EXPECT_FALSE(database.IsCached(TableReference("Common")));
}

// A locale change selects the new locale before the caches are released: the release lets go of
// the tables the cache holds, of the locale they were loaded in, and leaves the new one's alone.
TEST_F(LocalizedCachesTest, TheReleaseAfterALocaleChangeReleasesTheOldLocalesTables) {
    auto& database = LocalizationSettings::StringDatabase();
    const auto english = LocalizationSettings::AvailableLocales().GetLocale(localization::LocaleIdentifier("en"));
    const auto japanese = LocalizationSettings::AvailableLocales().GetLocale(localization::LocaleIdentifier("ja"));
    ASSERT_TRUE(english && japanese);
    // Selected explicitly so that the table the cache takes next belongs to the English locale.
    LocalizationSettings::SetSelectedLocale(english);
    const auto old = StringTableCache::GetTable("Common");
    ASSERT_TRUE(old);
    LocalizationSettings::SetSelectedLocale(japanese);
    // Asked of the database directly, past the cache. Two tables named "Common" are now loaded,
    // one per locale, and only the English one is held by the cache.
    ASSERT_TRUE(database.GetTable(TableReference("Common")));

    StringTableCache::ReleaseAll();
    EXPECT_FALSE(database.IsCached(TableReference("Common"), english)) << "the old locale's table is let go";
    EXPECT_TRUE(database.IsCached(TableReference("Common"), japanese)) << "the new locale's is not the cache's";
    // The released table is destroyed by the time this frame has run, and the old reference then
    // tests false.
    Player::Step();
    EXPECT_FALSE(old);

    // Now the cache itself takes the Japanese table, so releasing it by name does remove it from
    // the database.
    ASSERT_TRUE(StringTableCache::GetTable("Common"));
    StringTableCache::ReleaseTable("Common");
    EXPECT_FALSE(database.IsCached(TableReference("Common"), japanese));
    // Puts the selection back, because it is kept in the static settings and not in the fixture.
    LocalizationSettings::SetSelectedLocale(english);
}

TEST_F(LocalizedCachesTest, OneTableIsReleasedByNameAndAskedForAgain) {
    auto& database = LocalizationSettings::StringDatabase();
    // Neither name is held by the cache at this point; both calls must pass without effect.
    StringTableCache::ReleaseTable("");
    StringTableCache::ReleaseTable("Common");  // never asked for
    const auto first = StringTableCache::GetTable("Common");
    // A second table is held so that a release by name can be told from a release of everything.
    const auto labels = StringTableCache::GetTable("ModeLevel");
    StringTableCache::ReleaseTable("Common");
    EXPECT_FALSE(database.IsCached(TableReference("Common")));
    Player::Step();
    EXPECT_FALSE(first) << "the released table is gone";
    EXPECT_TRUE(labels) << "the other table stays";
    const auto second = StringTableCache::GetTable("Common");
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
}

TEST_F(LocalizedCachesTest, AsynchronousRequestsCacheTheirTableAndAFailedOneIsAskedForAgain) {
    EXPECT_FALSE(Await(StringTableCache::GetTableAsync("")));
    const auto asked = StringTableCache::GetTableAsync("Common");
    EXPECT_FALSE(asked.IsCompleted()) << "the database answers through the player loop";
    const auto common = Await(asked);
    ASSERT_TRUE(common);
    // The synchronous and asynchronous requests share one cache, so either finds what the other
    // has loaded.
    const auto again = StringTableCache::GetTableAsync("Common");
    EXPECT_TRUE(again.IsCompleted()) << "a cached table comes at once";
    EXPECT_EQ(again.GetResult(), common);
    EXPECT_EQ(StringTableCache::GetTable("Common"), common);

    // A table that is not there yet: the request fails, is logged, and the next one asks again.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvane-tables-" + std::to_string(::getpid()));
    // The folder name contains the process id, which keeps parallel runs apart. It starts with the
    // settings alone and has no "Late" table.
    std::filesystem::create_directories(folder / "en");
    std::filesystem::copy_file(std::filesystem::path(ORVANE_TEST_CONTENT) / "localization" / "settings.json",
                               folder / "settings.json");
    LocalizationSettings::SetContentFolder(folder.string());
    // The new content folder is initialized before any table is requested from it.
    LocalizationSettings::InitializationOperation().WaitForCompletion();
    // The asynchronous path logs a failure as an exception, where the synchronous one logs an
    // error, so this count is of the other type.
    const size_t exceptions = engine::Debug::CountOf(engine::LogType::Exception);
    EXPECT_FALSE(Await(StringTableCache::GetTableAsync("Late")));
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), exceptions + 1);
    // The file appears only after the first request has failed. If that failure had been kept, the
    // next request would still answer none.
    std::ofstream(folder / "en" / "Late.json") << R"({"type": "string", "entries": {"Hello": "Hello"}})";
    const auto late = Await(StringTableCache::GetTableAsync("Late"));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->GetEntry("Hello")->Value(), "Hello");
    std::filesystem::remove_all(folder);
}

TEST_F(LocalizedCachesTest, CheckedLoadsLoadOnceAndPlainLoadsKeepOneHandle) {
    const std::string address = "ui/title/logo_en";
    // A pair with either half empty answers none.
    EXPECT_FALSE(Await(LocalizedAssetCache::GetAssetAsyncChecked("", "TitleLogo")));
    EXPECT_FALSE(Await(LocalizedAssetCache::GetAssetAsyncChecked("Images", "")));

    const auto logo = Await(LocalizedAssetCache::GetAssetAsyncChecked("Images", "TitleLogo"));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name(), "logo_en");
    // The count of 1 is the reference held by the cache's own handle.
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 1);
    const auto cached = LocalizedAssetCache::GetAssetAsyncChecked("Images", "TitleLogo");
    EXPECT_TRUE(cached.IsCompleted()) << "the cached asset comes at once";
    EXPECT_EQ(cached.GetResult(), logo);

    // A plain load loads again; the pair keeps its one handle and the new load is let go.
    EXPECT_EQ(Await(LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo")), logo);
    // Together with the checked load above, three loads have been asked for. The count would be 3
    // if each kept its handle; it stays at 1 because the surplus ones are released.
    EXPECT_EQ(Await(LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo")), logo);
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 1);
    EXPECT_EQ(LocalizedAssetCache::Handles().size(), 1u);

    // Lets go at all levels: the asset reference, the table in the asset database, and the cache's
    // tables, assets and handles.
    LocalizedAssetCache::ReleaseAll();
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 0);
    EXPECT_FALSE(LocalizationSettings::AssetDatabase().IsCached(TableReference("Images")));
    EXPECT_TRUE(LocalizedAssetCache::Tables().empty());
    EXPECT_TRUE(LocalizedAssetCache::Assets().empty());
    EXPECT_TRUE(LocalizedAssetCache::Handles().empty());
}

TEST_F(LocalizedCachesTest, OverlappingLoadsOfOnePairGiveOneAssetAndOneHandle) {
    // With a delay of two frames the first load is still running when the second starts, so
    // neither finds the asset in the cache and both load it.
    Addressables::SetDefaultLatencyFrames(2);
    const auto first = LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo");
    const auto second = LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo");
    const auto a = Await(first);
    const auto b = Await(second);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    // Whichever load finishes second has to release its own handle, otherwise the count would be
    // 2.
    EXPECT_EQ(Addressables::LoadedReferenceCount("ui/title/logo_en"), 1);
    EXPECT_EQ(LocalizedAssetCache::Handles().size(), 1u);
}

TEST_F(LocalizedCachesTest, AMissingKeyIsNoneUnloggedAndAMissingTableIsNoneLogged) {
    LocalizedAssetCache::PreloadTableAsync("");
    // A preload stores the table alone. The later request for a missing key then fails on the key
    // and not on the table.
    Await(LocalizedAssetCache::PreloadTableAsync("Images"));
    EXPECT_TRUE(LocalizedAssetCache::Tables().contains("Images"));
    EXPECT_TRUE(LocalizedAssetCache::PreloadTableAsync("Images").IsCompleted()) << "cached already";

    const size_t logged = Logged();
    EXPECT_FALSE(Await(LocalizedAssetCache::GetAssetAsyncChecked("Images", "NoSuchKey")));
    // A key that the table lacks is an ordinary answer, so not one message of any type may be
    // added.
    EXPECT_EQ(Logged(), logged);
    EXPECT_TRUE(LocalizedAssetCache::Assets().empty());

    const size_t exceptions = engine::Debug::CountOf(engine::LogType::Exception);
    EXPECT_FALSE(Await(LocalizedAssetCache::GetAssetAsync("NoSuchTable", "TitleLogo")));
    Await(LocalizedAssetCache::PreloadTableAsync("NoSuchTable"));
    // One exception comes from the asset request and one from the preload. The second shows that
    // the first failure was not remembered.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), exceptions + 2);
    EXPECT_FALSE(LocalizedAssetCache::Tables().contains("NoSuchTable")) << "asked again next time";
}

TEST_F(LocalizedCachesTest, AssetsFollowTheLocaleAfterTheRelease) {
    EXPECT_EQ(Await(LocalizedAssetCache::GetAssetAsyncChecked("Images", "TitleLogo"))->name(), "logo_en");
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
    // The cache is keyed by table and key without the locale, so this release is what makes the
    // next request look at the newly selected locale.
    LocalizedAssetCache::ReleaseAll();
    EXPECT_EQ(Await(LocalizedAssetCache::GetAssetAsyncChecked("Images", "TitleLogo"))->name(), "logo_ja");
}

TEST_F(LocalizedCachesTest, AFailedLoadIsNoneLoggedAndHoldsNothing) {
    // Makes the asset at this address fail while the table that leads to it stays available, so
    // the failure happens in the last stage of the load.
    Addressables::SetFailingKey("ui/title/logo_en");
    // Errors and exceptions are added up because the test requires that the failure is logged but
    // not as which of the two types.
    const size_t before = engine::Debug::CountOf(engine::LogType::Exception) + engine::Debug::CountOf(engine::LogType::Error);
    EXPECT_FALSE(Await(LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo")));
    EXPECT_GT(engine::Debug::CountOf(engine::LogType::Exception) + engine::Debug::CountOf(engine::LogType::Error), before);
    // A failed load must leave neither a handle in the cache nor a reference to the address.
    EXPECT_TRUE(LocalizedAssetCache::Handles().empty());
    EXPECT_EQ(Addressables::LoadedReferenceCount("ui/title/logo_en"), 0);
}


TEST_F(LocalizedCachesTest, SynchronousLoadsLoadOncePerPairAndAskAgainAfterTheRelease) {
    const std::string address = "ui/title/logo_en";
    EXPECT_FALSE(LocalizedAssetCache::GetAsset("", "TitleLogo"));
    EXPECT_FALSE(LocalizedAssetCache::GetAsset("Images", ""));

    const auto logo = LocalizedAssetCache::GetAsset("Images", "TitleLogo");
    ASSERT_TRUE(logo) << "loaded now, without a frame";
    EXPECT_EQ(logo->name(), "logo_en");
    EXPECT_EQ(LocalizedAssetCache::GetAsset("Images", "TitleLogo"), logo);
    // LoadAsset loads again, unlike GetAsset, but returns the asset already held. The surplus
    // reference is released, which the count of 1 below confirms.
    EXPECT_EQ(LocalizedAssetCache::LoadAsset("Images", "TitleLogo"), logo) << "a plain load keeps the cached asset";
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 1);
    EXPECT_EQ(LocalizedAssetCache::Handles().size(), 1u);

    const size_t logged = Logged();
    EXPECT_FALSE(LocalizedAssetCache::GetAsset("Images", "NoSuchKey"));
    EXPECT_EQ(Logged(), logged);
    // The one entry is the logo from above.
    EXPECT_EQ(LocalizedAssetCache::Assets().size(), 1u) << "a missing key caches nothing";
    EXPECT_FALSE(LocalizedAssetCache::GetAsset("NoSuchTable", "TitleLogo"));
    EXPECT_GT(Logged(), logged) << "a missing table is logged";
    EXPECT_FALSE(LocalizedAssetCache::Tables().contains("NoSuchTable"));

    LocalizedAssetCache::ReleaseAll();
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 0);
    EXPECT_FALSE(LocalizationSettings::AssetDatabase().IsCached(TableReference("Images")));
    // The release also dropped the table, so this one call has to fetch both table and asset
    // again.
    const auto again = LocalizedAssetCache::GetAsset("Images", "TitleLogo");
    ASSERT_TRUE(again);
    EXPECT_TRUE(LocalizationSettings::AssetDatabase().IsCached(TableReference("Images"))) << "the table is asked again";
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 1);

    // A synchronous load while an asynchronous one of the pair runs: the later one lets its load go.
    LocalizedAssetCache::ReleaseAll();
    // Keeps the asynchronous asset load unfinished after the single step below, so that the
    // synchronous call can overtake it.
    Addressables::SetDefaultLatencyFrames(2);
    const auto pending = LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo");
    Player::Step();  // the table has come; the asset load runs
    const auto now = LocalizedAssetCache::GetAsset("Images", "TitleLogo");
    // The overtaken request answers with the asset the synchronous call has stored. Two loads ran
    // and one reference remains.
    EXPECT_EQ(Await(pending), now);
    EXPECT_EQ(Addressables::LoadedReferenceCount(address), 1);
}

TEST_F(LocalizedCachesTest, ALoadRunningAcrossTheReleaseIsLetGoAndTheNewLocaleLoads) {
    Addressables::SetDefaultLatencyFrames(2);
    // Three requests for one pair are in flight in this test: two begun under English before the
    // release and one begun under Japanese after it. The pair is the same for all of them, so the
    // cache has to tell them apart by the release between them.
    const auto asset = LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo");
    Player::Step();  // the English table is in; its asset is loading
    const auto overlapping = LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo");
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("ja"));
    // The English loads have not stored an asset yet, so emptying the cache is not enough: they
    // must also find out, when they finish, that a release has passed.
    LocalizedAssetCache::ReleaseAll();
    const auto fresh = LocalizedAssetCache::GetAssetAsync("Images", "TitleLogo");

    EXPECT_FALSE(Await(asset)) << "the old locale's asset is not served";
    // The request that joined later is dropped in the same way as the first.
    EXPECT_FALSE(Await(overlapping));
    const auto logo = Await(fresh);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name(), "logo_ja");
    // Checks that the English loads, on finishing, did not put their asset in the place of the
    // Japanese one.
    EXPECT_EQ(LocalizedAssetCache::GetAsset("Images", "TitleLogo"), logo);
    EXPECT_EQ(LocalizedAssetCache::Handles().size(), 1u);
    EXPECT_EQ(Addressables::LoadedReferenceCount("ui/title/logo_en"), 0) << "its handle was released";
    EXPECT_EQ(Addressables::LoadedReferenceCount("ui/title/logo_ja"), 1);
    EXPECT_FALSE(LocalizationSettings::AssetDatabase().IsCached(
        TableReference("Images"), LocalizationSettings::AvailableLocales().GetLocale("en")))
        << "the English table went with the release";
}

}  // namespace
