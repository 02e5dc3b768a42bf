#pragma once
#include <string_view>

#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/BodySubParamater.h"
#include "masterdata/ParamaterGroup_generated.h"
#include "masterdata/tables/SoulParamater.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A row of ParamaterGroup: for a parameter group and progress stage, the basic, sub and soul parameter rows.
class ParamaterGroup final : public TableRow<masterdata::ParamaterGroup, masterdata::ParamaterGroupList, int32_t> {
public:
    static constexpr std::string_view TableName = "ParamaterGroup";
    using TableRow::TableRow;

    static constexpr int32_t MaxStage = 9;

    // The three rows a character's figures are set up from.
    struct Rows {
        BodyBasicParamater Basic;
        BodySubParamater Sub;
        SoulParamater Soul;
    };

    // The progress stage of a milestone level: the level capped at 9.
    static int32_t StageOf(int32_t milestoneLevel) { return milestoneLevel < MaxStage ? milestoneLevel : MaxStage; }
    // The first row of the group at the milestone level's stage, in table order; the empty row when none.
    static ParamaterGroup Select(const MasterDataHost& host, int32_t groupId, int32_t milestoneLevel);
    // The rows this row names (empty rows where a key has no row).
    Rows Resolve(const MasterDataHost& host) const;
};

using ParamaterGroupList = TableList<ParamaterGroup>;

}  // namespace orvane
