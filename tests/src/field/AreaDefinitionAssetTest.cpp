/*
 * Checks how an area asset read from JSON fills its fields, above all that a list left out differs
 * from an empty one. Each case passes its fields to Load, which goes through a real file and the
 * engine's asset loader.
 */
#include "field/AreaDefinitionAsset.h"

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane {
namespace {

std::shared_ptr<AreaDefinitionAsset> Load(const std::string& fields) {
    // The process id keeps test processes running side by side from sharing a file. The stream is
    // a temporary, closed at the end of its statement, so the text is on disk before the loader
    // opens it.
    const auto file = std::filesystem::temp_directory_path() / ("orvane-area-" + std::to_string(::getpid()) + ".asset");
    std::ofstream(file) << R"({"type": "AreaDefinitionAsset", "name": "Village", "fields": )" + fields + "}";
    auto loaded = engine::AssetFiles::DataAsset(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(loaded.problems.empty()) << (loaded.problems.empty() ? "" : loaded.problems.front());
    // The cast gives null for an asset of another type, so callers assert the result before using
    // it.
    return std::dynamic_pointer_cast<AreaDefinitionAsset>(loaded.asset);
}

TEST(AreaDefinitionAssetTest, TheEventEntryListMayBeAbsent) {
    for (const char* fields : {"{}", R"({"EventEntries": null})"}) {
        auto area = Load(fields);
        ASSERT_TRUE(area) << fields;
        // A missing key and an explicit null both leave the optional unset, while [] below sets it
        // to an empty list.
        EXPECT_FALSE(area->EventEntries.has_value()) << fields;
    }
    auto empty = Load(R"({"EventEntries": []})");
    ASSERT_TRUE(empty && empty->EventEntries);
    EXPECT_TRUE(empty->EventEntries->empty());

    auto area = Load(R"({"EventEntries": [{"Position": [1, 2, 3], "Size": [2, 2, 2], "Flag": true, "CharacterId": 7,
      "RequiredCounters": ["Met"], "Conditions": [{"ResultId": 12, "Names": ["Mira"]}],
      "Availability": [{"Columns": [true, false]}]}]})");
    ASSERT_TRUE(area && area->EventEntries);
    ASSERT_EQ(area->EventEntries->size(), 1u);
    const AreaEventEntry& entry = area->EventEntries->front();
    EXPECT_EQ(entry.Position, engine::Vector3(1, 2, 3));
    EXPECT_TRUE(entry.Flag);
    EXPECT_EQ(entry.CharacterId, 7);
    EXPECT_EQ(entry.RequiredCounters, std::vector<std::string>{"Met"});
    ASSERT_EQ(entry.Conditions.size(), 1u);
    EXPECT_EQ(entry.Conditions[0].ResultId, 12);
    EXPECT_EQ(entry.Conditions[0].Names, std::vector<std::string>{"Mira"});
    ASSERT_EQ(entry.Availability.size(), 1u);
    EXPECT_EQ(entry.Availability[0].Columns, (std::vector<bool>{true, false}));
    // The JSON names no script, so the reference stays empty.
    EXPECT_FALSE(entry.Script);
}

}  // namespace
}  // namespace orvane
