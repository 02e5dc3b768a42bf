#pragma once
// Small master-data fixtures: table rows written as JSON, compiled against the table's schema,
// written to a fresh data folder and served by a host.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <flatbuffers/idl.h>
#include <flatbuffers/util.h>
#include <gtest/gtest.h>

#include "../Catalogs.h"
#include "engine/Engine.h"
#include "masterdata/framework/MasterDataHost.h"

namespace t9 {

// The table buffer of `rows` (the JSON array of the rows) for table `table`.
inline std::vector<uint8_t> Compile(std::string_view table, std::string_view rows) {
    const std::string root = std::string(ORVANE_SOURCE_DIR) + "/schemas";
    const std::string path = root + "/masterdata/" + std::string(table) + ".fbs";
    std::string schema;
    if (!flatbuffers::LoadFile(path.c_str(), false, &schema)) throw std::runtime_error("no schema " + path);
    flatbuffers::Parser parser;
    const char* includes[] = {root.c_str(), nullptr};
    if (!parser.Parse(schema.c_str(), includes, path.c_str()))
        throw std::runtime_error("schema " + path + ": " + parser.error_);
    const std::string json = "{\"Data\": " + std::string(rows) + "}";
    if (!parser.Parse(json.c_str())) throw std::runtime_error(std::string(table) + ": " + parser.error_);
    const uint8_t* data = parser.builder_.GetBufferPointer();
    return {data, data + parser.builder_.GetSize()};
}

// Tables added one by one, then served by a host that loads them from files.
class Tables {
public:
    Tables() : dir_(mdtest::DataFolder()) {}

    Tables& Add(std::string_view table, std::string_view rows) {
        const std::string file = std::string(table) + ".bytes";
        mdtest::WriteFile(dir_ / "tables" / file, Compile(table, rows));
        entries_.push_back(mdtest::Entry(file));
        return *this;
    }

    orvane::MasterDataHost& Host() {
        if (!host_) host_ = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", entries_)}));
        return *host_;
    }

private:
    std::filesystem::path dir_;
    std::vector<orvane::MasterDataEntry> entries_;
    engine::Ref<orvane::MasterDataHost> host_;
};

}  // namespace t9
