#pragma once
// Small row fixtures built with the generated object API and a host over fixture tables.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "engine/Engine.h"
#include "masterdata/framework/ByteBuffer.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/framework/TableRepository.h"
#include "src/masterdata/Catalogs.h"

namespace t10 {

template <class Row>
using Native = typename Row::Table::NativeTableType;

template <class Row>
std::vector<uint8_t> ListBytes(const std::vector<Native<Row>>& rows) {
    return mdtest::ListBytes<Row>(rows);
}

// The rows as a repository indexes them from one buffer, in table order.
template <class Row>
std::vector<Row> Rows(const std::vector<Native<Row>>& rows) {
    orvane::TableRepository<Row> repository;
    repository.Register(std::make_shared<const orvane::ByteBuffer>(ListBytes<Row>(rows)));
    return repository.All();
}

// Writes a table into the test data folder and names it in a catalog entry.
template <class Row>
orvane::MasterDataEntry Table(const std::filesystem::path& dir, const std::vector<Native<Row>>& rows) {
    const std::string file = std::string(Row::TableName) + ".bytes";
    mdtest::WriteFile(dir / "tables" / file, ListBytes<Row>(rows));
    return mdtest::Entry(file);
}

// A host over one catalog of fixture tables in the test data folder.
inline engine::Ref<orvane::MasterDataHost> Host(std::vector<orvane::MasterDataEntry> entries) {
    return mdtest::Host(mdtest::Set({mdtest::Catalog("tables", std::move(entries))}));
}

}  // namespace t10
