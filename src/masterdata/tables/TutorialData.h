#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/TutorialData_generated.h"

namespace orvane {

// A row of the tutorial page table (key: Id); a topic's pages are its rows in all-rows order.
class TutorialData final : public TableRow<masterdata::TutorialData, masterdata::TutorialDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "TutorialData";
    using TableRow::TableRow;

    // The pages of a topic, in all-rows order.
    static std::vector<TutorialData> PagesOf(const std::vector<TutorialData>& pages, int32_t groupId);
    // The first page of a topic; the empty row when it has none.
    static TutorialData FirstPageOf(const std::vector<TutorialData>& pages, int32_t groupId);

    // The localized title, or FallbackTitle when it is missing or empty.
    std::string_view Title(std::string_view localized) const;
    // The localized page text, or FallbackBody when it is missing or empty (empty without either).
    std::string_view Body(std::string_view localized) const;
};

using TutorialDataList = TableList<TutorialData>;

}  // namespace orvane
