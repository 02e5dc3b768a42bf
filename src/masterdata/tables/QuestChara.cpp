/*
 * Finds the bodies that quest-character rows keep and merges body numbers into a list without
 * adding one twice.
 */
#include "masterdata/tables/QuestChara.h"

#include <algorithm>
#include <string>

#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<int32_t> QuestChara::BodyNumbers(const MasterDataHost& host,
                                             const std::function<bool(std::string_view)>& hasCount) {
    std::vector<int32_t> numbers;
    const auto rows = host.GetAll<QuestChara>();
    if (!rows) return numbers;
    // The counter is looked up by the flag number in decimal text: 12 asks for "12".
    for (const auto& row : *rows)
        if (hasCount(std::to_string(row->FlagNumber()))) {
            // A body without a row has no number to keep.
            const auto body = host.Get<BodyData>(row->BodyId());
            if (body) numbers.push_back(body->BodyNumber());
        }
    return numbers;
}

// The search also sees numbers appended earlier in this loop, so {5} merged with {7, 7, 5} becomes
// {5, 7}.
void QuestChara::AddMissing(std::vector<int32_t>& list, std::span<const int32_t> bodyNumbers) {
    for (int32_t number : bodyNumbers)
        if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
}

}  // namespace orvane
