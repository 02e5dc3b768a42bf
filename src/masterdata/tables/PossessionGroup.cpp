/*
 * Collects BodyNumber from the rows flagged IsInitial in one pass; without such a row the list is
 * empty.
 */
#include "masterdata/tables/PossessionGroup.h"

namespace orvane {

std::vector<int32_t> PossessionGroup::NewGameBodies(std::span<const PossessionGroup> rows) {
    std::vector<int32_t> bodies;
    for (const auto& row : rows)
        if (row->IsInitial()) bodies.push_back(row->BodyNumber());
    return bodies;
}

}  // namespace orvane
