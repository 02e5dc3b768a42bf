/*
 * Evaluates one key's rows as an AND of OR terms, calling isSet only for flags that can still
 * change the current term.
 */
#include "masterdata/tables/ChartOpeningFlags.h"

namespace orvane {

bool ChartOpeningFlags::IsOpen(const std::vector<ChartOpeningFlags>& rows, int32_t key, const ChartFlagTest& isSet) {
    std::vector<ChartOpeningFlags> own;
    for (const auto& row : rows)
        if (row->Key() == key) own.push_back(row);
    if (own.empty()) return false;
    if (own.size() == 1 && own.front()->Flag() < 0) return true;
    bool term = false;
    for (size_t i = 0; i < own.size(); ++i) {
        // Chain on the first own row is ignored, as no term precedes it. Rows A, B and C with
        // Chain on C alone read as (A or B) and C.
        if (i > 0 && own[i]->Chain()) {
            // A finished term without a set flag decides the result, so later rows are not asked.
            if (!term) return false;
            term = false;
        }
        term = term || isSet(ChartFlagKey(own[i]->Flag()));
    }
    return term;
}

}  // namespace orvane
