/*
 * Writes a test's content to a temporary folder and then points the process-wide asset,
 * localization and master-data services at it. The helpers for sprites, tables and rows put files
 * on disk; those for sprites and rows also add an entry to a list the object holds. Start turns
 * these lists into the asset catalog and the master-data host, so sprites and rows have to be
 * added before it runs. The folder lives as long as the object and is deleted with it.
 */
#pragma once
// A content folder of its own per test: sprites by address, string tables of the project locale and
// master-data tables, with the asset and localization stand-ins and a master-data host over them.
#include "presentation/localization/StringTableCache.h"
#include "src/masterdata/Catalogs.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace menu_content_fixture {

class MenuContent {
public:
    using Strings = std::map<std::string, std::string>;

    // Needs a running test, because current_test_info() is null outside one. The process id keeps
    // parallel test processes apart, and remove_all clears what an earlier run with the same id
    // and name may have left.
    MenuContent() {
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-menu-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "localization" / "en");
        std::filesystem::copy_file(std::filesystem::path(ORVANE_TEST_CONTENT) / "localization" / "settings.json",
                                   root_ / "localization" / "settings.json");
    }
    ~MenuContent() { std::filesystem::remove_all(root_); }

    // A 200 x 100 sprite (or the size given) under the address.
    void Sprite(const std::string& address, float width = 200.0f, float height = 100.0f) {
        // Files are numbered by the entries so far, the first being sprites/0.json, so an address
        // with slashes or spaces never has to be a valid file name.
        const std::string file = "sprites/" + std::to_string(sprites_.size()) + ".json";
        Write(file, nlohmann::json{{"type", "Sprite"}, {"name", address}, {"fields", {{"rect", {0, 0, width, height}}}}}.dump());
        sprites_.push_back({{"address", address}, {"type", "Sprite"}, {"file", file}});
    }
    void Table(const std::string& name, const Strings& entries) {
        Write("localization/en/" + name + ".json", nlohmann::json{{"type", "string"}, {"entries", entries}}.dump());
    }
    // An asset table of the project locale: key -> address.
    void AssetTable(const std::string& name, const Strings& entries) {
        Write("localization/en/" + name + ".json", nlohmann::json{{"type", "asset"}, {"entries", entries}}.dump());
    }
    // Call it once per row type: the file name comes from Row::TableName, so a second call
    // replaces the file but adds another entry to tables_.
    template <class Row>
    void Rows(const std::vector<typename Row::Table::NativeTableType>& rows) {
        const std::string file = std::string(Row::TableName) + ".bytes";
        std::filesystem::create_directories(root_ / "tables");
        mdtest::WriteFile(root_ / "tables" / file, mdtest::ListBytes<Row>(rows));
        tables_.push_back(mdtest::Entry(file));
    }

    // Installs the folder: the asset catalog, the project locale's tables and the master-data host.
    void Start() {
        // The main catalog stays empty; the sprites arrive through menu-catalog.json, which is
        // loaded on top of it.
        Write("catalog.json", nlohmann::json{{"entries", nlohmann::json::array()}}.dump());
        Write("menu-catalog.json", nlohmann::json{{"entries", sprites_}}.dump());
        engine::Player::SetFrameRate(60);
        engine::Application::SetDataPath(root_.string());
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        addressables::Addressables::LoadContentCatalogAsync("menu-catalog.json").WaitForCompletion();
        localization::LocalizationSettings::SetContentFolder((root_ / "localization").string());
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        orvane::StringTableCache::ReleaseAll();
        // The host is built from tables_ as it stands now, so rows added later do not reach it.
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", tables_)}));
    }

private:
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Start loads it. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    // Starts as an array because a default json value is null, and a test without sprites would
    // then write null for the entries instead of an empty list.
    nlohmann::json sprites_ = nlohmann::json::array();
    std::vector<orvane::MasterDataEntry> tables_;
    engine::Ref<orvane::MasterDataHost> host_;
};

}  // namespace menu_content_fixture
