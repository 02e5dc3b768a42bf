#pragma once
#include <array>
#include <string_view>

#include "masterdata/BodySubParamater_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of BodySubParamater: a gauge maximum and the float values that seed a new character status.
class BodySubParamater final
    : public TableRow<masterdata::BodySubParamater, masterdata::BodySubParamaterList, int32_t> {
public:
    static constexpr std::string_view TableName = "BodySubParamater";
    using TableRow::TableRow;

    // The three float values of a new status: StatusValueA, StatusValueB, StatusValueA.
    std::array<float, 3> NewStatusValues() const {
        return {Get()->StatusValueA(), Get()->StatusValueB(), Get()->StatusValueA()};
    }
};

using BodySubParamaterList = TableList<BodySubParamater>;

}  // namespace orvane
