#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

// Row rules shared by the two quest kinds and their step and reward tables.
namespace questrows {

// The rows whose QuestId is the quest number, in table order.
template <class Row>
std::vector<Row> OfQuest(std::span<const Row> rows, int32_t questId) {
    std::vector<Row> found;
    for (const auto& row : rows)
        if (row->QuestId() == questId) found.push_back(row);
    return found;
}

// Quests as lists and catalogues order them: ascending SortOrder, equal values in table order.
template <class Row>
std::vector<Row> Sorted(std::span<const Row> quests) {
    std::vector<Row> sorted(quests.begin(), quests.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Row& a, const Row& b) { return a->SortOrder() < b->SortOrder(); });
    return sorted;
}

// The open quest of a character: the first row with its key whose number is neither active nor
// cleared; -1 when none.
template <class Row>
int32_t OpenQuestOf(std::span<const Row> quests, std::string_view characterKey,
                    const std::function<bool(int32_t)>& isActiveOrCleared) {
    for (const auto& quest : quests)
        if (quest->CharacterKey() && Row::Text(quest->CharacterKey()) == characterKey &&
            !isActiveOrCleared(quest->Id()))
            return quest->Id();
    return -1;
}

// Any quest of a character: the first row with its key; -1 when none.
template <class Row>
int32_t QuestOf(std::span<const Row> quests, std::string_view characterKey) {
    for (const auto& quest : quests)
        if (quest->CharacterKey() && Row::Text(quest->CharacterKey()) == characterKey) return quest->Id();
    return -1;
}

// The step text key of the detail screen: the FlagName of the last step whose name is among the
// flag store's totals and whose step text exists; empty when none.
template <class Row>
std::string_view CurrentStep(std::span<const Row> steps, const std::function<bool(std::string_view)>& hasTotal,
                             const std::function<bool(std::string_view)>& hasText) {
    std::string_view current;
    for (const auto& step : steps) {
        if (!step->FlagName()) continue;
        const std::string_view name = Row::Text(step->FlagName());
        if (hasTotal(name) && hasText(name)) current = name;
    }
    return current;
}

}  // namespace questrows
}  // namespace orvane
