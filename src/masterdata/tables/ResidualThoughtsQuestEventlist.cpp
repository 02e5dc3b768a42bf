/*
 * Selects the steps of residual-thoughts quests, finds the step to show and lists the counters to
 * reset. OfQuest and CurrentStep use the shared questrows rules and are meant to be chained, since
 * CurrentStep does not look at quest ids.
 */
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"

#include "masterdata/tables/QuestRows.h"

namespace orvane {

std::vector<ResidualThoughtsQuestEventlist> ResidualThoughtsQuestEventlist::OfQuest(
    std::span<const ResidualThoughtsQuestEventlist> steps, int32_t questId) {
    return questrows::OfQuest(steps, questId);
}

std::string_view ResidualThoughtsQuestEventlist::CurrentStep(std::span<const ResidualThoughtsQuestEventlist> questSteps,
                                                             const std::function<bool(std::string_view)>& hasTotal,
                                                             const std::function<bool(std::string_view)>& hasText) {
    return questrows::CurrentStep(questSteps, hasTotal, hasText);
}

std::vector<std::string> ResidualThoughtsQuestEventlist::ResetCounters(
    std::span<const ResidualThoughtsQuestEventlist> steps, const std::function<bool(int32_t)>& isActive) {
    std::vector<std::string> names;
    // Takes the whole table, as activity is checked per step. The names are copied into strings,
    // so the list does not depend on the rows; a name shared by two steps appears twice.
    for (const auto& step : steps)
        if (step->FlagName() && isActive(step->QuestId())) names.emplace_back(Text(step->FlagName()));
    return names;
}

}  // namespace orvane
