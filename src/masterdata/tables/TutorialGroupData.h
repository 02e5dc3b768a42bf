#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/TutorialGroupData_generated.h"

namespace orvane {

struct TutorialTopic;

// A row of the tutorial topic table (key: Id). A topic's first page files it under a list filter and
// may make it available without the unlock test.
class TutorialGroupData final
    : public TableRow<masterdata::TutorialGroupData, masterdata::TutorialGroupDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "TutorialGroupData";
    // Filter bits of the topic list: bit 0 admits topics whose first page has no category flag, bit 1
    // those whose first page has it.
    static constexpr int FilterPlain = 1 << 0;
    static constexpr int FilterCategory = 1 << 1;
    // The number of a topic that is not available.
    static constexpr int32_t LockedNumber = -1;

    using TableRow::TableRow;

    // Answers whether an unlock id is unlocked (the game asks its table-value test).
    using UnlockTest = std::function<bool(int32_t unlockId)>;

    // The topic list: topics in all-rows order that have a first page the filter admits; a topic is
    // available when its first page is always unlocked or the test answers true for its UnlockId.
    static std::vector<TutorialTopic> Topics(const std::vector<TutorialGroupData>& groups,
                                             const std::vector<TutorialData>& pages, int filterBits,
                                             const UnlockTest& isUnlocked);

    // The section view: the pages of every topic with the unlock id, topics and pages in all-rows order.
    static std::vector<TutorialData> SectionPages(const std::vector<TutorialGroupData>& groups,
                                                  const std::vector<TutorialData>& pages, int32_t unlockId);

    // The localized title, or FallbackTitle when it is missing or empty.
    std::string_view Title(std::string_view localized) const;
};

// A topic of the tutorial list.
struct TutorialTopic {
    TutorialGroupData Group;
    TutorialData FirstPage;
    bool Available = false;
    // The topic's Id when available, TutorialGroupData::LockedNumber otherwise.
    int32_t Number = TutorialGroupData::LockedNumber;
};

using TutorialGroupDataList = TableList<TutorialGroupData>;

}  // namespace orvane
