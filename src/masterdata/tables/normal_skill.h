#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/normal_skill_generated.h"

namespace orvane {

// The group keys of a subject's skill page slots (key: Id).
class normal_skill final : public TableRow<masterdata::normal_skill, masterdata::normal_skillList, int32_t> {
public:
    static constexpr std::string_view TableName = "normal_skill";
    using TableRow::TableRow;

    // The first row of the owner in table order; the empty row (every key 0) when none.
    static normal_skill OfOwner(const std::vector<normal_skill>& rows, int32_t ownerId);

    // The two slots of the first two-slot page (keys 2 and 10) and of the second (keys 2 and 12).
    std::array<int32_t, 2> FirstPairKeys() const { return {Get()->GroupKey2(), Get()->GroupKey10()}; }
    std::array<int32_t, 2> SecondPairKeys() const { return {Get()->GroupKey2(), Get()->GroupKey12()}; }
    // The twelve slots in page order: keys 2, 3, 5, 4, 6, 7, 9, 9, 10, 11, 12, 13.
    std::array<int32_t, 12> TwelveSlotKeys() const;
};

using normal_skillList = TableList<normal_skill>;

}  // namespace orvane
