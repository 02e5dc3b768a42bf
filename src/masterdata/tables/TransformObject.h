#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/tables/TransformObjectData.h"
#include "masterdata/TransformObject_generated.h"

namespace orvane {

struct TransformObjectChange;

// A row of the transform object table (key: Id): a named scene object of a map whose state the map's
// stage build sets.
class TransformObject final : public TableRow<masterdata::TransformObject, masterdata::TransformObjectList, int32_t> {
public:
    static constexpr std::string_view TableName = "TransformObject";
    using TableRow::TableRow;

    // The objects of a map, in all-rows order.
    static std::vector<TransformObject> OfMap(const std::vector<TransformObject>& objects, int32_t mapId);

    // The state changes of a map's stage build: for each object of the map, in all-rows order, its
    // picked state row at the phase of the cycle count; objects without one stay unchanged and are left out.
    static std::vector<TransformObjectChange> Changes(const std::vector<TransformObject>& objects,
                                                      const std::vector<TransformObjectData>& states, int32_t mapId,
                                                      int32_t cycleCount, int32_t cycleParity,
                                                      const TransformObjectData::FlagTest& flagIsSet);
};

// An object of a map and the state row applied to it.
struct TransformObjectChange {
    TransformObject Object;
    TransformObjectData State;
};

using TransformObjectList = TableList<TransformObject>;

}  // namespace orvane
