/*
 * Builds the extra weights for a game variant and gauge zone, then draws a combination with them.
 * DrawYaku passes the map from BonusOf straight to YakuData::Draw, so a repeated kind throws
 * before anything is drawn.
 */
#include "masterdata/tables/GaugeTypeData.h"

#include <stdexcept>
#include <string>

namespace orvane {

YakuData::Bonus GaugeTypeData::BonusOf(const std::vector<GaugeTypeData>& rows, int32_t variant, int32_t zone) {
    YakuData::Bonus bonus;
    for (const auto& row : rows) {
        if (row->Variant() != variant || row->Zone() != zone) continue;
        const auto kind = static_cast<int32_t>(row->Yaku());
        // emplace does not overwrite, so a second row of the same kind is reported instead of
        // being dropped silently. Without matching rows the map stays empty.
        if (!bonus.emplace(kind, row->WeightBonus()).second)
            throw std::invalid_argument("GaugeTypeData: kind " + std::to_string(kind) + " repeated for variant " +
                                        std::to_string(variant) + ", zone " + std::to_string(zone));
    }
    return bonus;
}

YakuData GaugeTypeData::DrawYaku(const std::vector<GaugeTypeData>& rows, const std::vector<YakuData>& yaku,
                                 int32_t variant, int32_t zone) {
    return YakuData::Draw(yaku, BonusOf(rows, variant, zone));
}

}  // namespace orvane
