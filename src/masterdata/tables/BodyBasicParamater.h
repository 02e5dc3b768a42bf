#pragma once
#include <string_view>

#include "masterdata/BodyBasicParamater_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of BodyBasicParamater: the four basic values of a body.
class BodyBasicParamater final : public TableRow<masterdata::BodyBasicParamater, masterdata::BodyBasicParamaterList, int32_t> {
public:
    static constexpr std::string_view TableName = "BodyBasicParamater";
    using TableRow::TableRow;
};

using BodyBasicParamaterList = TableList<BodyBasicParamater>;

}  // namespace orvane
