/*
 * Collects the type icons of one group in a single scan over the rows, keeping duplicates and
 * NoIcon marks.
 */
#include "masterdata/tables/special_skill_type_group.h"

namespace orvane {

std::vector<int32_t> special_skill_type_group::MarksOf(const std::vector<special_skill_type_group>& rows,
                                                       int32_t groupId) {
    std::vector<int32_t> marks;
    for (const auto& row : rows) {
        if (row->GroupId() == groupId) marks.push_back(row->TypeIcon());
    }
    return marks;
}

}  // namespace orvane
