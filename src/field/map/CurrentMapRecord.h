#pragma once

#include "masterdata/tables/MapData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// The MapData row of the map the player is in; the empty row when none is set.
struct CurrentMapRecord {
    MapData Row;

    void SetRow(MapData row) { Row = std::move(row); }
    // 0 for the empty row.
    int32_t MapId() const { return Row ? Row->Id() : 0; }
    // Absent for the empty row.
    std::optional<std::string> Name() const { return Text(Row ? Row->Name() : nullptr); }
    std::optional<std::string> SceneName() const { return Text(Row ? Row->SceneName() : nullptr); }
    std::optional<std::string> SecondSceneName() const { return Text(Row ? Row->SceneNameAlt() : nullptr); }

private:
    static std::optional<std::string> Text(const flatbuffers::String* text) {
        if (!text) return std::nullopt;
        return text->str();
    }
};

}  // namespace orvane
