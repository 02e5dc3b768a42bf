#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponCorrectionValueGroup_generated.h"

namespace orvane {

class MasterDataHost;

// A row of the weapon correction table (key: Id): four random bonus ranges of a correction group at
// one milestone level.
class WeaponCorrectionValueGroup final
    : public TableRow<masterdata::WeaponCorrectionValueGroup, masterdata::WeaponCorrectionValueGroupList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponCorrectionValueGroup";
    static constexpr int32_t MaxMilestoneLevel = 9;

    using TableRow::TableRow;

    // One value drawn from each range, in the order A, B, C, D.
    struct Draws {
        int32_t A = 0;
        int32_t B = 0;
        int32_t C = 0;
        int32_t D = 0;
    };

    // The first row of all (all-rows order) of the group at the milestone level (above 9 reads as 9);
    // the empty row when none matches.
    static WeaponCorrectionValueGroup Pick(const std::vector<WeaponCorrectionValueGroup>& all, int32_t groupId,
                                           int32_t milestoneLevel);
    // The same over the host's table; the empty row when there is no table.
    static WeaponCorrectionValueGroup Pick(const MasterDataHost& host, int32_t groupId, int32_t milestoneLevel);

    // Draws the four ranges with the engine's random source, each from its minimum up to but not
    // including its maximum (the minimum when the maximum is not above it).
    Draws Draw() const;
};

using WeaponCorrectionValueGroupList = TableList<WeaponCorrectionValueGroup>;

}  // namespace orvane
