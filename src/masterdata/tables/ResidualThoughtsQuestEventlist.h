#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/ResidualThoughtsQuestEventlist_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A residual-thoughts quest step (key: Id): its FlagName names the step's counter and its step text.
class ResidualThoughtsQuestEventlist final
    : public TableRow<masterdata::ResidualThoughtsQuestEventlist, masterdata::ResidualThoughtsQuestEventlistList,
                      int32_t> {
public:
    static constexpr std::string_view TableName = "ResidualThoughtsQuestEventlist";
    using TableRow::TableRow;

    static std::vector<ResidualThoughtsQuestEventlist> OfQuest(std::span<const ResidualThoughtsQuestEventlist> steps,
                                                               int32_t questId);
    // The last step whose name is among the totals and whose text exists; empty when none.
    static std::string_view CurrentStep(std::span<const ResidualThoughtsQuestEventlist> questSteps,
                                        const std::function<bool(std::string_view)>& hasTotal,
                                        const std::function<bool(std::string_view)>& hasText);
    // The counters a quest reset removes: the step names of the active quests, in table order.
    static std::vector<std::string> ResetCounters(std::span<const ResidualThoughtsQuestEventlist> steps,
                                                  const std::function<bool(int32_t)>& isActive);
};

using ResidualThoughtsQuestEventlistList = TableList<ResidualThoughtsQuestEventlist>;

}  // namespace orvane
