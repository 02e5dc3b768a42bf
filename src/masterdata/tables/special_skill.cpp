/*
 * Reads a skill's number out of free text, looks up its type marks in the group rows and builds
 * the ordered list through a map keyed by ListOrder.
 */
#include "masterdata/tables/special_skill.h"

#include <charconv>
#include <map>

namespace orvane {

int32_t special_skill::Number() const {
    std::string_view text = Text(Get()->NumberText());
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    // from_chars takes a minus sign but no plus, so one plus is dropped: "+7" gives 7, while "+-7"
    // keeps its plus and ends as 0.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" and values beyond 32 bits give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::vector<int32_t> special_skill::TypeMarks(const std::vector<special_skill_type_group>& groups) const {
    return special_skill_type_group::MarksOf(groups, Get()->TypeGroup());
}

std::vector<special_skill> special_skill::Listed(const std::vector<special_skill>& all) {
    std::map<int32_t, special_skill> byOrder;
    for (const auto& row : all) {
        if (row->ListOrder() > 0) byOrder.emplace(row->ListOrder(), row);
    }
    std::vector<special_skill> listed;
    listed.reserve(byOrder.size());
    for (auto& [order, row] : byOrder) listed.push_back(std::move(row));
    return listed;
}

}  // namespace orvane
