/*
 * Looks up map rows and enters maps; scene names are read through a temporary record, so asking
 * for another map's name leaves Current untouched.
 */
#include "field/map/MapInfoModel.h"

#include "masterdata/framework/MasterDataHost.h"

#include <fmt/format.h>

#include <stdexcept>

namespace orvane {

MapData MapInfoModel::GetMapRow(int32_t mapId) {
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<MapData>(mapId) : MapData();
}

std::optional<std::string> MapInfoModel::GetSceneName(int32_t mapId, bool second) {
    CurrentMapRecord record;
    record.SetRow(GetMapRow(mapId));
    return second ? record.SecondSceneName() : record.SceneName();
}

void MapInfoModel::EnterMap(int32_t mapId) {
    MapData row = GetMapRow(mapId);
    if (!row) throw std::out_of_range(fmt::format(NoMapRowText, mapId));
    Current.SetRow(std::move(row));
    // Fill only appends: entering twice in a scene with three points leaves six entries.
    Points.Fill();
}

}  // namespace orvane
