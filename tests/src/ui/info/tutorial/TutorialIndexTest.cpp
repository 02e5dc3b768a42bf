// The tutorial index: the listed and locked tutorials from master data, the scrolling list with its
// reused entries, its links and its scroll rule, and the book following the selection.
#include "ui/info/tutorial/PageNavigator.h"
#include "ui/info/tutorial/TutorialIndexList.h"
#include "ui/info/tutorial/TutorialListPages.h"
#include "ui/info/tutorial/TutorialPageView.h"
#include "ui/info/tutorial/TutorialPages.h"
#include "ui/info/tutorial/TutorialTextKeys.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "ui/info/text/MenuTextKeys.h"

#include "src/masterdata/tables10/Fixture.h"
#include "support/UiObjects.h"

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tutorial_index_test {

using namespace engine;
using namespace orvane;

// The viewport is four rows, 100 units, high. Ten rows make 250, which leaves 150 units, or six
// rows, to scroll.
constexpr float RowHeight = 25.0f;

// A height of 0 leaves the rect at its default size. Passing false to SetParent keeps the local
// placement instead of the world position.
Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name, float height = 0.0f) {
    auto object = testsupport::UiObject(name);
    object->transformPtr()->SetParent(parent->transformPtr(), false);
    auto* rect = ui::EnsureRectTransform(object.get());
    if (height > 0.0f) rect->set_sizeDelta({300.0f, height});
    return object;
}

// A list whose viewport fits exactly four rows, with a cursor, entries made from a row prefab.
class TutorialIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::SetFrameRate(60);
        root = testsupport::UiObject("Index");
        // Inactive until Build or a derived SetUp switches it on, so the list wakes with its
        // scroll view, cursor and entry prefab assigned.
        root->SetActive(false);
        list = root->AddComponent<TutorialIndexList>();
        auto scrollObject = Child(root, "Scroll", 4 * RowHeight);
        scroll = scrollObject->AddComponent<ui::ScrollRect>();
        scroll->set_horizontal(false);
        auto viewport = Child(scrollObject, "Viewport", 4 * RowHeight);
        content = Ref<ui::RectTransform>(ui::EnsureRectTransform(Child(viewport, "Content").get()));
        content->set_pivot({0.5f, 1.0f});
        scroll->set_viewport(Ref<ui::RectTransform>(ui::EnsureRectTransform(viewport.get())));
        scroll->set_content(content);
        scroll->set_verticalScrollbar(Child(scrollObject, "Scrollbar")->AddComponent<ui::Scrollbar>());
        list->scrollView = scroll;
        list->cursor = Child(root, "Cursor");

        auto prefab = testsupport::UiObject("Row");
        prefab->SetActive(false);
        ui::EnsureRectTransform(prefab.get())->set_sizeDelta({300.0f, RowHeight});
        auto holder = prefab->AddComponent<TextHolder>();
        holder->label = Child(prefab, "Label")->AddComponent<ui::TextMeshProUGUI>();
        holder->button = prefab->AddComponent<ui::Button>();
        list->entryPrefab = holder;
        list->EntrySelected.Add([this](int32_t id) { raised.push_back(id); });
    }

    // Ids start at 1 and the numbers in the titles at 0, so the entry at index 3 has id 4. Tests
    // that compare raised ids with entry indices have to add one.
    void Build(int count) {
        std::vector<TutorialIndexItem> items;
        for (int i = 0; i < count; ++i) items.push_back({i + 1, "Tutorial " + std::to_string(i)});
        list->Build(items);
        // Set by hand, because the content object here has nothing that sizes it to its rows, and
        // the scroll positions expected by the tests follow from this height.
        content->set_sizeDelta({300.0f, count * RowHeight});
        root->SetActive(true);
        Player::Step();
        raised.clear();  // the focus service may have picked an entry
    }

    Ref<GameObject> root;
    Ref<TutorialIndexList> list;
    Ref<ui::ScrollRect> scroll;
    Ref<ui::RectTransform> content;
    std::vector<int32_t> raised;
};

TEST_F(TutorialIndexTest, SelectingScrollsTheEntryIntoView) {
    Build(10);
    ASSERT_EQ(list->Entries().size(), 10u);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    const auto& entries = list->Entries();

    EXPECT_TRUE(list->Select(entries[3]));
    // Entry 3 covers 75 to 100 and just fits the viewport, so the list stays at the top, which is
    // position 1.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    EXPECT_TRUE(list->Select(entries[4]));
    // Entry 4 covers 100 to 125, so the list moves by one row: 25 of the 150 units that can
    // scroll, or one sixth.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 1.0f / 6.0f, 1e-5f);
    EXPECT_TRUE(list->Select(entries[2]));
    // The viewport now covers 25 to 125 and entry 2 lies at 50 to 75, fully in view, so selecting
    // it scrolls nothing. Only the smallest needed move is made.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 1.0f / 6.0f, 1e-5f);

    // The current entry again: no event, nothing moves.
    EXPECT_FALSE(list->Select(entries[2]));
    EXPECT_EQ(raised, (std::vector<int32_t>{4, 5, 3}));
    // The one cursor object moves from entry to entry: it becomes a child of the selected entry,
    // placed before its other children.
    EXPECT_EQ(list->cursor->transformPtr()->parent().get(), entries[2]->transformPtr());
    EXPECT_EQ(list->cursor->transformPtr()->GetSiblingIndex(), 0);
}

TEST_F(TutorialIndexTest, EntriesAreLinkedAndASmallerBuildDropsTheSurplus) {
    Build(5);
    const auto& entries = list->Entries();
    EXPECT_EQ(entries[1]->gameObject()->name(), "TutorialEntry1");
    // The links have to agree in both directions, or moving down and then up would not lead back
    // to the same entry.
    EXPECT_EQ(entries[2]->button->navigation().selectOnUp, entries[1]->button);
    EXPECT_EQ(entries[1]->button->navigation().selectOnDown, entries[2]->button);
    EXPECT_EQ(entries[1]->button->navigation().mode, ui::Navigation::Mode::Explicit);

    const Ref<TextHolder> reused = entries[0];
    // Five entries shrink to two: the first two are filled again, while the other three stay in
    // Entries, are hidden by the next step and can serve a later, longer build.
    list->Build({{7, "Seven"}, {8, "Eight"}});
    EXPECT_TRUE(entries[4]->gameObject()->activeSelf());  // until the layout pass
    Player::Step();
    ASSERT_EQ(list->Entries().size(), 5u);
    EXPECT_EQ(list->Entries()[0], reused);
    EXPECT_EQ(reused->GetText(), "Seven");
    EXPECT_EQ(list->Last(), list->Entries()[1]);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_FALSE(entries[i]->gameObject()->activeSelf()) << i;
        // A hidden entry also leaves the navigation, so the focus cannot move to a button that is
        // not shown.
        EXPECT_EQ(entries[i]->button->navigation().mode, ui::Navigation::Mode::None) << i;
    }

    // A click selects its entry.
    raised.clear();
    list->Entries()[1]->button->onClick().Invoke();
    EXPECT_EQ(raised, std::vector<int32_t>{8});
}

TEST_F(TutorialIndexTest, AnEmptyIndexHasNoFirstEntry) {
    Build(3);
    list->Build({});
    // First and Last follow the items of the latest build, not the entries kept for reuse, so they
    // are empty at once, even before the step that hides the three old entries.
    EXPECT_FALSE(list->First());
    EXPECT_FALSE(list->Last());
    Player::Step();
    for (const auto& entry : list->Entries()) EXPECT_FALSE(entry->gameObject()->activeSelf());
    // With nothing to select this returns without raising the event; raised was emptied at the end
    // of Build(3).
    list->SelectFirst();
    EXPECT_TRUE(raised.empty());
}

t10::Native<TutorialGroupData> Group(int32_t id, int32_t tutorial) {
    t10::Native<TutorialGroupData> g;
    g.Id = id, g.UnlockId = tutorial, g.FallbackTitle = "Group " + std::to_string(id);
    return g;
}

t10::Native<TutorialData> Page(int32_t id, int32_t group, bool flagged, bool always) {
    t10::Native<TutorialData> p;
    p.Id = id, p.GroupId = group, p.CategoryFlag = flagged, p.AlwaysUnlocked = always;
    p.FallbackTitle = "Page " + std::to_string(id), p.FallbackBody = "Body";
    return p;
}

// Group 1 is always readable, group 2 readable once tutorial 20 was seen, group 3 is flagged.
class TutorialPagesTest : public TutorialIndexTest {
protected:
    void SetUp() override {
        TutorialIndexTest::SetUp();
        const auto dir = mdtest::DataFolder();
        // The second number is the tutorial that unlocks the group. Group 2's only page is not
        // always unlocked, so the group stays locked until tutorial 20 is marked as seen.
        host = t10::Host({t10::Table<TutorialGroupData>(dir, {Group(1, 10), Group(2, 20), Group(3, 30)}),
                          t10::Table<TutorialData>(dir, {Page(11, 1, false, true), Page(21, 2, false, false),
                                                         Page(31, 3, true, true)})});
        auto bookObject = testsupport::UiObject("Book");
        bookObject->SetActive(false);
        book = bookObject->AddComponent<TutorialListPages>();
        auto parts = testsupport::UiObject("BookParts");
        // These parts stay inactive in every test of the fixture, which look only at the group
        // shown, the book's pages and whether the book is active.
        parts->SetActive(false);
        book->navigator = parts->AddComponent<PageNavigator>();
        book->pageView = parts->AddComponent<TutorialPageView>();
        auto pagesObject = testsupport::UiObject("Pages");
        pagesObject->SetActive(false);
        pages = pagesObject->AddComponent<TutorialPages>();
        pages->indexList = list;
        pages->book = book;
        // The list is switched on before the pages object, so that opening the pages finds an
        // active list to build and select in.
        root->SetActive(true);
    }

    Ref<MasterDataHost> host;
    Ref<TutorialListPages> book;
    Ref<TutorialPages> pages;
};

TEST_F(TutorialPagesTest, LockedTutorialsAreListedWithoutTitleAndHideTheBook) {
    pages->gameObject()->SetActive(true);
    Player::Step();
    const auto& entries = list->Entries();
    ASSERT_EQ(entries.size(), 2u);  // the flagged group is not listed
    EXPECT_EQ(entries[0]->id, 1);
    EXPECT_EQ(entries[0]->GetText(), TutorialTextKeys::GetTitleText(1, "Group 1"));
    // A locked tutorial carries -1 in place of its group id 2, and that is what selecting it
    // passes on: there is no group to show, so the book is hidden.
    EXPECT_EQ(entries[1]->id, -1);
    EXPECT_EQ(entries[1]->GetText(), MenuTextKeys::MissingTextFallback);
    // The first entry is selected on opening and its group shown.
    EXPECT_EQ(list->Current(), entries[0]);
    EXPECT_TRUE(book->gameObject()->activeSelf());
    EXPECT_EQ(book->shownId, 1);

    list->Select(entries[1]);
    EXPECT_FALSE(book->gameObject()->activeSelf());

    pages->gameObject()->SetActive(false);
    // Closing leaves no listener at all: the recorder added in the base SetUp is gone too, so
    // raised hears nothing after this.
    EXPECT_EQ(list->EntrySelected.size(), 0u);
    EXPECT_TRUE(book->pages.empty());
}

TEST_F(TutorialPagesTest, TheFilterAndTheSeenFlagDecideTheEntries) {
    // 20 is the UnlockId of group 2, not its id. Once marked, the group's item carries id 2
    // instead of the -1 of a locked one.
    GameState::MarkTableValue(20);
    pages->IndexFilter = TutorialPages::ListUnflagged | TutorialPages::ListFlagged;
    const auto items = pages->BuildItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].id, 2);
    EXPECT_EQ(items[2].id, 3);
    pages->IndexFilter = TutorialPages::ListFlagged;
    // The filter bits work separately: without ListUnflagged, groups 1 and 2 drop out and only the
    // flagged group 3 is left.
    ASSERT_EQ(pages->BuildItems().size(), 1u);
}

}  // namespace tutorial_index_test
