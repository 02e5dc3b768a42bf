#pragma once
// Small tables for the row-rule tests: rows built with the generated object API, read back as row types.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "../Catalogs.h"
#include "masterdata/framework/ByteBuffer.h"

namespace t8 {

template <class Row>
using Native = typename Row::Table::NativeTableType;

// A list buffer holding the rows, in the stored form.
template <class Row>
std::vector<uint8_t> Bytes(const std::vector<Native<Row>>& natives) {
    return mdtest::ListBytes<Row>(natives);
}

// The rows of a list buffer, in table order.
template <class Row>
std::vector<Row> Rows(const std::vector<Native<Row>>& natives) {
    auto buffer = std::make_shared<const orvane::ByteBuffer>(Bytes<Row>(natives));
    std::vector<Row> rows;
    const auto* list = flatbuffers::GetRoot<typename Row::ListTable>(buffer->data());
    for (const auto* row : *list->Data())
        rows.emplace_back(buffer, static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(row) - buffer->data()));
    return rows;
}

// Writes a table into the test data folder and names it in a catalog entry.
template <class Row>
orvane::MasterDataEntry Table(const std::filesystem::path& dir, const std::vector<Native<Row>>& natives) {
    const std::string file = std::string(Row::TableName) + ".bytes";
    mdtest::WriteFile(dir / "tables" / file, Bytes<Row>(natives));
    return mdtest::Entry(file);
}

}  // namespace t8
