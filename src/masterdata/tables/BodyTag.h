#pragma once
#include <string_view>

#include "masterdata/BodyTag_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of BodyTag: a body tag; its name is compared by TagNameMatcher.
class BodyTag final : public TableRow<masterdata::BodyTag, masterdata::BodyTagList, int32_t> {
public:
    static constexpr std::string_view TableName = "BodyTag";
    using TableRow::TableRow;
};

using BodyTagList = TableList<BodyTag>;

}  // namespace orvane
