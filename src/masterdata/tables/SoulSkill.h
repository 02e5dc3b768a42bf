#pragma once
#include <string_view>
#include <vector>

#include "masterdata/SoulSkill_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

using SoulSkillKind = masterdata::SoulSkillKind;

// A row of SoulSkill: one kind bit of the learned soul-skill mask and the value that kind contributes.
class SoulSkill final : public TableRow<masterdata::SoulSkill, masterdata::SoulSkillList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulSkill";
    using TableRow::TableRow;

    // The first row of a kind in table order; the empty row when none.
    static SoulSkill OfKind(const MasterDataHost& host, int32_t kind);
    // The row's Value when every bit of the kind is learned, else 0 (also 0 without a row).
    static int32_t ValueOf(const MasterDataHost& host, int32_t kind, int32_t learnedMask);

    // The kinds of a hit's type code in the two families; 0 for a code without a kind.
    static int32_t FirstFamilyKind(int32_t typeCode);
    static int32_t SecondFamilyKind(int32_t typeCode);
    static int32_t FirstFamilyValue(const MasterDataHost& host, int32_t typeCode, int32_t learnedMask);
    static int32_t SecondFamilyValue(const MasterDataHost& host, int32_t typeCode, int32_t learnedMask);

    // The skill page: rows whose kind is a learned, declared, nonzero kind, in table order.
    static std::vector<SoulSkill> Learned(const MasterDataHost& host, int32_t learnedMask);
};

using SoulSkillList = TableList<SoulSkill>;

}  // namespace orvane
