/*
 * Selects a topic's pages by scanning the caller's rows in their given order, and resolves title
 * and body text by preferring the localized string over the row's fallback column.
 */
#include "masterdata/tables/TutorialData.h"

namespace orvane {

std::vector<TutorialData> TutorialData::PagesOf(const std::vector<TutorialData>& pages, int32_t groupId) {
    std::vector<TutorialData> result;
    for (const auto& page : pages) {
        if (page->GroupId() == groupId) result.push_back(page);
    }
    return result;
}

TutorialData TutorialData::FirstPageOf(const std::vector<TutorialData>& pages, int32_t groupId) {
    for (const auto& page : pages) {
        if (page->GroupId() == groupId) return page;
    }
    // Topics in TutorialGroupData recognizes this empty row by HasBuffer and leaves the topic out.
    return {};
}

std::string_view TutorialData::Title(std::string_view localized) const {
    return localized.empty() ? Text(Get()->FallbackTitle()) : localized;
}

std::string_view TutorialData::Body(std::string_view localized) const {
    return localized.empty() ? Text(Get()->FallbackBody()) : localized;
}

}  // namespace orvane
