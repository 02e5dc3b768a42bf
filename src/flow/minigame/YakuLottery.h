#pragma once

#include "masterdata/tables/YakuData.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

class ReelGameController;

// The reel minigame's combination draw: a YakuData row by weight, the rows of the gauge zone's kind
// raised by the GaugeTypeData bonuses of the game's table key, and the three faces it shows.
class YakuLottery {
public:
    static constexpr std::string_view NoTableLog = "YakuLottery: the combination table is missing";
    static constexpr std::string_view BonusLog = "YakuLottery: bad gauge bonuses: ";
    static constexpr std::string_view NoRowLog = "YakuLottery: the combinations have no positive total weight";
    static constexpr std::string_view BadFacesLog = "YakuLottery: combination {} shows no three faces from 1 to 6";

    // Draws a row, stores it as the controller's chosen combination and answers its three faces.
    // None, with nothing stored and the reason logged, when the master data allows no draw: no
    // table, a kind given twice among the bonuses, no positive total weight, or a row whose faces
    // are not three values from 1 to 6 (a kind outside 0..6 among them).
    std::optional<std::vector<std::int32_t>> Draw(ReelGameController& controller) const;

    // The faces of the row's kind: the stored three for kinds 0 to 3, a pair and the point face
    // for 4, three different faces that are no run for 5, any three for 6; none for another kind.
    static std::vector<std::int32_t> RollFaces(const YakuData& row);
    // The three values, sorted, are 1, 2, 3 or 4, 5, 6.
    static bool IsSequence(std::int32_t a, std::int32_t b, std::int32_t c);
};

}  // namespace orvane
