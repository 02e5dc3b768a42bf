/*
 * Gathers the Kind of the rows that carry a slot's group key, keeping row order and repeated
 * kinds.
 */
#include "masterdata/tables/normal_skill_type_group.h"

namespace orvane {

std::vector<int32_t> normal_skill_type_group::Kinds(const std::vector<normal_skill_type_group>& rows,
                                                    int32_t groupKey) {
    std::vector<int32_t> kinds;
    for (const auto& row : rows)
        if (row->GroupKey() == groupKey) kinds.push_back(row->Kind());
    return kinds;
}

}  // namespace orvane
