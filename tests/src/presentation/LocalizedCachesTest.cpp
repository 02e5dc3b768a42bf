// The string-table cache asks the database once per table, and both caches release every table
// they hold at once.
#include "presentation/LocalizedAssetCache.h"
#include "presentation/StringTableCache.h"

#include "engine/Engine.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

#include <gtest/gtest.h>

namespace {

using localization::LocalizationSettings;
using localization::TableReference;
using orvane::LocalizedAssetCache;
using orvane::StringTableCache;

class LocalizedCachesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        LocalizationSettings::InitializationOperation().WaitForCompletion();
    }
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
    EXPECT_FALSE(database.IsCached(TableReference("Common")));

    const size_t errors = engine::Debug::CountOf(engine::LogType::Error);
    EXPECT_FALSE(StringTableCache::GetTable("NoSuchTable"));
    EXPECT_FALSE(StringTableCache::GetTable("NoSuchTable"));
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), errors + 1) << "a missing table is kept as none";

    StringTableCache::GetTable("Common");
    StringTableCache::ReleaseAll();
    StringTableCache::GetTable("Common");
    EXPECT_TRUE(database.IsCached(TableReference("Common"))) << "asked again after the release";
    StringTableCache::ReleaseAll();
    EXPECT_FALSE(database.IsCached(TableReference("Common")));
}

TEST_F(LocalizedCachesTest, AssetTablesAndLoadedAssetsAreReleasedTogether) {
    auto& database = LocalizationSettings::AssetDatabase();
    const auto images = database.GetTable(TableReference("Images"));
    ASSERT_TRUE(images);
    LocalizedAssetCache::Tables()["Images"] = images;
    LocalizedAssetCache::Assets()[{"Images", "TitleLogo"}] = engine::GameObject::Create("Logo");
    LocalizedAssetCache::ReleaseAll();
    EXPECT_FALSE(database.IsCached(TableReference("Images")));
    EXPECT_TRUE(LocalizedAssetCache::Tables().empty());
    EXPECT_TRUE(LocalizedAssetCache::Assets().empty());
    EXPECT_TRUE(LocalizedAssetCache::Handles().empty());
}

}  // namespace
