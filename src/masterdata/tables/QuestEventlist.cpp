/*
 * Selects quest steps, finds the step to show and gathers counter names. CurrentStep does not
 * check quest ids, so its input should already be narrowed by OfQuest, while CounterNames filters
 * by quest itself.
 */
#include "masterdata/tables/QuestEventlist.h"

#include <algorithm>

#include "masterdata/tables/QuestRows.h"

namespace orvane {

std::vector<QuestEventlist> QuestEventlist::OfQuest(std::span<const QuestEventlist> steps, int32_t questId) {
    return questrows::OfQuest(steps, questId);
}

std::string_view QuestEventlist::CurrentStep(std::span<const QuestEventlist> questSteps,
                                             const std::function<bool(std::string_view)>& hasTotal,
                                             const std::function<bool(std::string_view)>& hasText) {
    return questrows::CurrentStep(questSteps, hasTotal, hasText);
}

std::vector<std::string> QuestEventlist::CounterNames(std::span<const QuestEventlist> steps,
                                                      std::span<const int32_t> questIds) {
    std::vector<std::string> names;
    // The ids are only searched, so a repeated quest id adds nothing twice, but two steps sharing
    // a FlagName list it twice.
    for (const auto& step : steps)
        if (step->FlagName() && std::find(questIds.begin(), questIds.end(), step->QuestId()) != questIds.end())
            names.emplace_back(Text(step->FlagName()));
    return names;
}

}  // namespace orvane
