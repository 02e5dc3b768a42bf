#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/YakuData_generated.h"

namespace orvane {

using masterdata::YakuKind;

// A row of the reel mini-game's combination table (key: Id): a combination kind, its stored faces
// and its base weight in the draw.
class YakuData final : public TableRow<masterdata::YakuData, masterdata::YakuDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "YakuData";
    static constexpr int32_t FaceCount = 6;

    using TableRow::TableRow;

    // Weight bonus per kind value (a kind without an entry has none).
    using Bonus = std::map<int32_t, int32_t>;
    // Draws a face from 1 to 6.
    using FaceSource = std::function<int32_t()>;

    // Weight plus the bonus of its kind; a negative sum counts as 0.
    int64_t DrawWeight(const Bonus& bonus) const;
    static int64_t TotalWeight(const std::vector<YakuData>& rows, const Bonus& bonus);
    // The first row at which the running sum of weights exceeds r; the empty row when none does.
    static YakuData Pick(const std::vector<YakuData>& rows, const Bonus& bonus, int64_t r);
    // Pick with r drawn by the engine's random source from 0 up to the total weight (0 when the total is 0).
    static YakuData Draw(const std::vector<YakuData>& rows, const Bonus& bonus);

    // The faces the three reels show for this row's kind; empty for a kind outside 0..6. Kinds 4 to 6
    // draw their faces from the source (the engine's random source when none is given).
    std::vector<int32_t> Faces(const FaceSource& face = {}) const;
    // The money change of a play with this result: stake times 6, 4, 3, -2, 2, -1, -1 for kinds 0 to 6,
    // 0 for any other kind.
    int64_t MoneyChange(int32_t stake) const;
};

using YakuDataList = TableList<YakuData>;

}  // namespace orvane
