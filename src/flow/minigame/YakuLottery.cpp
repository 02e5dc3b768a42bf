/*
 * Turns the stopped gauge zone into a weighted draw and the drawn row into three dice faces. The
 * table, the bonuses, the row and the faces are checked in that order, and the controller is
 * written only after the last check.
 */
#include "flow/minigame/YakuLottery.h"

#include "flow/minigame/ReelGameController.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/GaugeTypeData.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace orvane {

std::optional<std::vector<std::int32_t>> YakuLottery::Draw(ReelGameController& controller) const {
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    const auto rows = host ? host->GetAll<YakuData>() : nullptr;
    if (!rows) {
        engine::Debug::LogError(NoTableLog);
        return std::nullopt;
    }
    const auto gaugeRows = host->GetAll<GaugeTypeData>();
    YakuData::Bonus bonus;
    try {
        // Without gauge rows the bonus keeps its default value and the draw goes on; only a
        // missing combination table ends it.
        if (gaugeRows) bonus = GaugeTypeData::BonusOf(*gaugeRows, controller.TableKey, controller.GaugeZone);
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string(BonusLog) + e.what());
        return std::nullopt;
    }
    // An empty row means that nothing could be drawn.
    const YakuData row = YakuData::Draw(*rows, bonus);
    if (!row) {
        engine::Debug::LogError(NoRowLog);
        return std::nullopt;
    }
    std::vector<std::int32_t> faces = RollFaces(row);
    const bool usable = faces.size() == 3 && std::all_of(faces.begin(), faces.end(), [](std::int32_t f) {
                            return f >= 1 && f <= YakuData::FaceCount;
                        });
    // Checked here because the dice rotations have entries only for three faces from 1 to 6.
    if (!usable) {
        engine::Debug::LogErrorFormat(BadFacesLog, row->Id());
        return std::nullopt;
    }
    // Stored last, so after a failed draw the controller still holds its previous combination.
    controller.ChosenCombination = row;
    return faces;
}

std::vector<std::int32_t> YakuLottery::RollFaces(const YakuData& row) { return row.Faces(); }

// The order of the dice does not matter: 3, 1, 2 sorts to 1, 2, 3 and counts, while 2, 3, 4 does
// not.
bool YakuLottery::IsSequence(std::int32_t a, std::int32_t b, std::int32_t c) {
    std::array<std::int32_t, 3> sorted{a, b, c};
    std::sort(sorted.begin(), sorted.end());
    return sorted == std::array<std::int32_t, 3>{1, 2, 3} || sorted == std::array<std::int32_t, 3>{4, 5, 6};
}

}  // namespace orvane
