#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/TransformObjectData_generated.h"

namespace orvane {

using masterdata::TransformStateKind;

// A row of the transform object state table (key: Id): one candidate state of a transform object and
// the conditions under which it applies.
class TransformObjectData final
    : public TableRow<masterdata::TransformObjectData, masterdata::TransformObjectDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "TransformObjectData";
    using TableRow::TableRow;

    // Answers whether a named flag of the game's flag store is set.
    using FlagTest = std::function<bool(std::string_view name)>;

    // The phase of a cycle count: C / 2 + C % 2 (truncated), so ceil(C / 2) for C >= 0.
    static int32_t Phase(int32_t cycleCount);

    // Whether the row applies at the phase and cycle parity (1: odd cycle count, 0: even); a non-empty
    // RequiredFlag must be set.
    bool AppliesAt(int32_t phase, int32_t cycleParity, const FlagTest& flagIsSet) const;

    // The applicable row of the object with the highest Id (the first in all-rows order among equal
    // keys); the empty row when none applies.
    static TransformObjectData Pick(const std::vector<TransformObjectData>& all, int32_t transformObjectId,
                                    int32_t phase, int32_t cycleParity, const FlagTest& flagIsSet);

    // State 0 takes the object from its first child to its second, any other state back.
    bool FromFirstChild() const { return static_cast<int32_t>(Get()->State()) == 0; }
};

using TransformObjectDataList = TableList<TransformObjectData>;

}  // namespace orvane
