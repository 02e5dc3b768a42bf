#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/QuestEventlist_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A quest step (key: Id): its FlagName names the step's counter and its step text.
class QuestEventlist final : public TableRow<masterdata::QuestEventlist, masterdata::QuestEventlistList, int32_t> {
public:
    static constexpr std::string_view TableName = "QuestEventlist";
    using TableRow::TableRow;

    // The steps of a quest in step (table) order.
    static std::vector<QuestEventlist> OfQuest(std::span<const QuestEventlist> steps, int32_t questId);
    // The step text key the detail screen shows: the last step whose name is among the totals and
    // whose text exists; empty when none.
    static std::string_view CurrentStep(std::span<const QuestEventlist> questSteps,
                                        const std::function<bool(std::string_view)>& hasTotal,
                                        const std::function<bool(std::string_view)>& hasText);
    // The counter names of the steps of a set of quests (copied into a rollback snapshot), in table order.
    static std::vector<std::string> CounterNames(std::span<const QuestEventlist> steps,
                                                 std::span<const int32_t> questIds);
};

using QuestEventlistList = TableList<QuestEventlist>;

}  // namespace orvane
