#pragma once
#include <string_view>

#include "masterdata/ResidualThoughtsQuestChangeEventChara_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A replacement of a residual-thoughts quest's target (key: Id), applied while its counter exists;
// ResidualThoughtsQuestData::ResolveTarget applies the rows.
class ResidualThoughtsQuestChangeEventChara final
    : public TableRow<masterdata::ResidualThoughtsQuestChangeEventChara,
                      masterdata::ResidualThoughtsQuestChangeEventCharaList, int32_t> {
public:
    static constexpr std::string_view TableName = "ResidualThoughtsQuestChangeEventChara";
    using TableRow::TableRow;
};

using ResidualThoughtsQuestChangeEventCharaList = TableList<ResidualThoughtsQuestChangeEventChara>;

}  // namespace orvane
