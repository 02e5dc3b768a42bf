#pragma once

#include "masterdata/tables/MapData.h"

#include <cstdint>
#include <string>

namespace orvane {

// A map's id and name text.
struct MapLabel {
    int32_t Id = 0;
    std::string Name;

    void SetFromRow(const MapData& row) {
        Id = row ? row->Id() : 0;
        Name = row && row->Name() ? row->Name()->str() : std::string();
    }
};

}  // namespace orvane
