/*
 * Joins topics to their pages by matching a page's GroupId to the topic's Id, for the filtered
 * topic list and for the pages of one unlock section. The outer loop runs over the groups in both,
 * so topic order comes before page order.
 */
#include "masterdata/tables/TutorialGroupData.h"

namespace orvane {

std::vector<TutorialTopic> TutorialGroupData::Topics(const std::vector<TutorialGroupData>& groups,
                                                     const std::vector<TutorialData>& pages, int filterBits,
                                                     const UnlockTest& isUnlocked) {
    std::vector<TutorialTopic> topics;
    for (const auto& group : groups) {
        TutorialData first = TutorialData::FirstPageOf(pages, group->Id());
        // Must stay ahead of the column reads on first below, which need a real row.
        if (!first.HasBuffer()) continue;
        const int bit = first->CategoryFlag() ? FilterCategory : FilterPlain;
        // A filterBits of 3 admits both sorts of topic, 0 admits none.
        if ((filterBits & bit) == 0) continue;
        TutorialTopic topic{group, first};
        // Calling an empty std::function throws, so without a test only always unlocked topics
        // become available.
        topic.Available = first->AlwaysUnlocked() || (isUnlocked && isUnlocked(group->UnlockId()));
        topic.Number = topic.Available ? group->Id() : LockedNumber;
        topics.push_back(std::move(topic));
    }
    return topics;
}

std::vector<TutorialData> TutorialGroupData::SectionPages(const std::vector<TutorialGroupData>& groups,
                                                          const std::vector<TutorialData>& pages, int32_t unlockId) {
    std::vector<TutorialData> result;
    for (const auto& group : groups) {
        if (group->UnlockId() != unlockId) continue;
        for (const auto& page : pages) {
            if (page->GroupId() == group->Id()) result.push_back(page);
        }
    }
    return result;
}

std::string_view TutorialGroupData::Title(std::string_view localized) const {
    return localized.empty() ? Text(Get()->FallbackTitle()) : localized;
}

}  // namespace orvane
