#pragma once
// Small row fixtures built with the generated object API, and a host over the bundled content.
#include <cstdint>
#include <memory>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "masterdata/framework/ByteBuffer.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/framework/TableRepository.h"
#include "src/masterdata/Catalogs.h"

namespace t11 {

// One list buffer holding the given rows.
template <class Row>
std::vector<uint8_t> ListBytes(const std::vector<typename Row::Table::NativeTableType>& rows) {
    return mdtest::ListBytes<Row>(rows);
}

// The rows as a repository indexes them from one buffer, in table order.
template <class Row>
std::vector<Row> Rows(const std::vector<typename Row::Table::NativeTableType>& rows) {
    orvane::TableRepository<Row> repository;
    repository.Register(std::make_shared<const orvane::ByteBuffer>(ListBytes<Row>(rows)));
    return repository.All();
}

}  // namespace t11
