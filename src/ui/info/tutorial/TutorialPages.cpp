/*
 * Fills the tutorial index from master data and game state, and turns a chosen entry into a group
 * shown in the book. Enabling the screen subscribes to the list, builds it and then selects the
 * first entry, in that order. Disabling it drops the subscriptions, then hides and empties the
 * book.
 */
#include "ui/info/tutorial/TutorialPages.h"

#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "presentation/focus/SelectableNavigation.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/info/tutorial/TutorialPageView.h"
#include "ui/info/tutorial/TutorialTextKeys.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TutorialPages, TutorialPages)

namespace orvane {

void TutorialPages::DescribeFields(engine::Fields<TutorialPages>& f) {
    f("indexList", &TutorialPages::indexList)("book", &TutorialPages::book)("IndexFilter", &TutorialPages::IndexFilter);
}

void TutorialPages::OnEnable() {
    Open();
    SelectFirstEntry();
}

void TutorialPages::Open() {
    if (!indexList) return;
    // The handler holds a Ref and tests it before the call, rather than capturing a bare this.
    engine::Ref<TutorialPages> self(this);
    chosenHandler_ = indexList->EntrySelected.Add([self](int32_t id) {
        if (self) self->OnEntryChosen(id);
    });
    indexList->Build(BuildItems());
}

std::vector<TutorialIndexItem> TutorialPages::BuildItems() const {
    std::vector<TutorialIndexItem> items;
    // Without master data or either table the list is built empty.
    if (!MasterDataHost::HasInstance()) return items;
    const auto host = MasterDataHost::Instance();
    const auto groups = host->GetAll<TutorialGroupData>();
    const auto pages = host->GetAll<TutorialData>();
    if (!groups || !pages) return items;
    for (const TutorialTopic& topic :
         TutorialGroupData::Topics(*groups, *pages, IndexFilter, &GameState::IsTableValuePositive)) {
        // A locked topic still takes a row, with a placeholder title and the id -1, which
        // OnEntryChosen answers by hiding the book.
        if (!topic.Available) {
            items.push_back({-1, std::string(MenuTextKeys::MissingTextFallback)});
            continue;
        }
        const int32_t groupId = topic.Group->Id();
        items.push_back({topic.Number, TutorialTextKeys::GetTitleText(groupId, TutorialGroupData::Text(topic.Group->FallbackTitle()))});
    }
    return items;
}

// Clears every handler of the event, not just this screen's. The picture is taken out of the view
// before the pages that own its load are released.
void TutorialPages::Close() {
    if (indexList) indexList->EntrySelected.Clear();
    if (!book) return;
    book->gameObject()->SetActive(false);
    if (book->pageView) book->pageView->ClearImage();
    book->ReleasePages();
}

void TutorialPages::OnEntryChosen(int32_t id) {
    if (!book) return;
    if (id > 0) {
        // Activated before the group is set, so that the book's OnEnable can bind the navigator
        // before the pages change.
        book->gameObject()->SetActive(true);
        book->ShowGroup(id);
    } else {
        book->gameObject()->SetActive(false);
    }
}

void TutorialPages::SelectFirstEntry() {
    if (!indexList) return;
    // The old selection is forgotten even when the list turns out to be empty.
    indexList->ForgetCurrent();
    const engine::Ref<TextHolder> first = indexList->First();
    if (!first) return;
    indexList->Select(first);
    if (const auto navigation = SelectableNavigation::Instance()) navigation->SelectGameObject(first->gameObject());
}

// The filter is a bit mask: 1 accepts unflagged pages, 2 flagged ones, 3 both and 0 none.
bool TutorialPages::IsListed(const TutorialData& page) const {
    if (page->CategoryFlag()) return (IndexFilter & ListFlagged) != 0;
    return (IndexFilter & ListUnflagged) != 0;
}

bool TutorialPages::IsUnlocked(const TutorialData& page, int32_t tutorialId) {
    return page->AlwaysUnlocked() || GameState::IsTableValuePositive(tutorialId);
}

}  // namespace orvane
