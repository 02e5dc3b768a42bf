// The quest page's list on a small page stepped by frame: the display order and the standing of
// each row, the row links after a shorter refill, the selection with its announcements, the focus
// and the cancel input, and the row-based scrolling.
#include "src/ui/info/quest/QuestPageFixture.h"

#include "foundation/state/GameState.h"
#include "presentation/widgets/RewardIconProvider.h"
#include "ui/info/quest/QuestEntryKind.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quest_list_screen_test {

using namespace quest_page_fixture;
using orvane::GameState;
using orvane::QuestData;
using orvane::QuestEntryKind;
using orvane::RewardIconProvider;
using Announced = std::vector<std::pair<int32_t, int32_t>>;

// Tests either hand the three id lists to Show directly, with the page still inactive, or register
// quests in the game state and open the page, which fills the list and selects the first row.
// Selections are then checked through the pairs recorded in page.announced.
class QuestListScreenTest : public QuestPageTest {
protected:
    // Main quests 11..15 with orders 20, 10, 20, 5, 20: listed 14, 12, 11, 13, 15.
    void MainContent() {
        content.Table(std::string(RewardIconProvider::QuestTextTable),
                      {{"11", "Lantern"}, {"12", "Bridge"}, {"13", "Well"}, {"14", "Tower"}, {"15", "Orchard"}});
        content.Rows<QuestData>({MainRow(11, 20), MainRow(12, 10), MainRow(13, 20), MainRow(14, 5), MainRow(15, 20)});
        content.Start();
    }
    // Quests of ids 1..count, in table order.
    void ManyQuests(int count) {
        std::vector<orvane::masterdata::QuestDataT> rows;
        // Order equals id, so the row at index i holds quest i + 1. No titles are declared, as the
        // scrolling tests look at positions alone.
        for (int i = 1; i <= count; ++i) rows.push_back(MainRow(i, i));
        content.Rows<QuestData>(rows);
        content.Start();
    }
    // Counts to UsedCount and not to the size of Entries, because rows left over from a longer
    // fill stay in Entries while hidden.
    std::vector<int32_t> Ids(const QuestPage& page) const {
        std::vector<int32_t> ids;
        for (int i = 0; i < page.list->UsedCount(); ++i) ids.push_back(page.Row(i)->QuestId);
        return ids;
    }

    // The tables and texts of the test. It is not page.content, which is the scrolled rectangle
    // that holds the rows.
    menu_content_fixture::MenuContent content;
};

TEST_F(QuestListScreenTest, RowsFollowTheDisplayOrderAndShowEachQuestsStanding) {
    MainContent();
    QuestPage page;
    // 12 is both under way and cleared: cleared wins.
    const std::vector<int32_t> active{12, 13}, cleared{11, 12}, accepted{15, 13};
    page.list->Show(active, cleared, accepted);

    EXPECT_EQ(Ids(page), (std::vector<int32_t>{14, 12, 11, 13, 15})) << "equal orders keep table order";
    struct Expected {
        int32_t kind;
        std::string title;
        bool mark;
    };
    // How each row gets its kind: 14 is in no list, so it is unrevealed and its title "Tower" is
    // withheld; 12 is active and cleared; 11 is cleared without being accepted; 13 is active and
    // accepted, so current; 15 is accepted alone, so known.
    const Expected expected[] = {{QuestEntryKind::Unrevealed, std::string(RewardIconProvider::MissingText), false},
                                 {QuestEntryKind::Cleared, "Bridge", true},
                                 {QuestEntryKind::Cleared, "Lantern", true},
                                 {QuestEntryKind::Current, "Well", false},
                                 {QuestEntryKind::Known, "Orchard", false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto row = page.Row(i);
        // The page has not been opened, so this checks the row's own switch and not whether it is
        // visible.
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->Kind, expected[i].kind);
        EXPECT_EQ(row->TitleText->text(), expected[i].title);
        EXPECT_EQ(row->Mark->gameObject()->activeSelf(), expected[i].mark);
        EXPECT_EQ(row->transform()->parent().get(), page.content.get());
        const ui::Navigation& links = row->Button->navigation();
        EXPECT_EQ(links.mode, ui::Navigation::Mode::Explicit);
        // A missing link counts as -1, so row 0 must have no link upwards. The same holds
        // downwards for row 4: the list does not wrap around.
        EXPECT_EQ(page.IndexOfButton(links.selectOnUp), i - 1);
        EXPECT_EQ(page.IndexOfButton(links.selectOnDown), i < 4 ? i + 1 : -1);
    }
    EXPECT_EQ(page.list->FirstEntry, page.Row(0));
    EXPECT_EQ(page.list->LastEntry, page.Row(4));
    // Filling and selecting are separate steps. Show by itself selects nothing.
    EXPECT_FALSE(page.list->Selected);
}

TEST_F(QuestListScreenTest, TheResidualListAppliesTheSameRuleToItsOwnTable) {
    // The table order 5002, 5001, 5003 differs from the display order, so the expected ids prove
    // the sort by SortOrder.
    content.Rows<orvane::ResidualThoughtsQuestData>({ResidualRow(5002, 2), ResidualRow(5001, 1), ResidualRow(5003, 3)});
    content.Start();
    QuestPage page(false);
    // One list serves as both active and cleared, which puts 5002 in the same conflict as quest 12
    // in the test above.
    const std::vector<int32_t> both{5002};
    page.list->Show(both, both, {});
    EXPECT_EQ(Ids(page), (std::vector<int32_t>{5001, 5002, 5003}));
    EXPECT_EQ(page.Row(0)->Kind, QuestEntryKind::Unrevealed);
    EXPECT_EQ(page.Row(1)->Kind, QuestEntryKind::Cleared);
    EXPECT_EQ(page.Row(2)->Kind, QuestEntryKind::Unrevealed);
}

// Rows are pooled: a refill overwrites the first ones and leaves the rest hidden. Whatever a row
// carried from its last quest, such as its mark and its links, has to be written again each time.
TEST_F(QuestListScreenTest, AShorterRefillReusesRowsAndLinksNoHiddenRow) {
    MainContent();
    QuestPage page;
    const std::vector<int32_t> cleared{12};
    page.list->Show({}, cleared, {});
    ASSERT_EQ(page.list->Entries.size(), 5u);
    // Row 1 holds quest 12 with its mark on. The same row object is given quest 15 below, which
    // must switch the mark off.
    ASSERT_TRUE(page.Row(1)->Mark->gameObject()->activeSelf());
    page.list->HideEntries();

    // Two quests only, none cleared now (a load of another play-through, say).
    const auto all = orvane::MasterDataHost::Instance()->GetAll<QuestData>();
    // Positions 2 and 4 of the table are quests 13 and 15.
    const std::vector<QuestData> two{(*all)[2], (*all)[4]};
    const std::vector<int32_t> active{13};
    // Fill takes the rows as given, which allows a list shorter than the table. Show would list
    // the five quests again.
    page.list->Fill<QuestData>(two, active, {}, {});
    EXPECT_EQ(page.list->Entries.size(), 5u) << "rows are reused";
    EXPECT_EQ(page.list->UsedCount(), 2);
    EXPECT_EQ(page.list->LastEntry, page.Row(1));
    EXPECT_EQ(page.Row(1)->QuestId, 15);
    EXPECT_FALSE(page.Row(1)->Mark->gameObject()->activeSelf()) << "the reused row showed a cleared quest";
    EXPECT_EQ(page.IndexOfButton(page.Row(0)->Button->navigation().selectOnDown), 1);
    EXPECT_EQ(page.IndexOfButton(page.Row(1)->Button->navigation().selectOnDown), -1)
        << "the row below is hidden since the longer fill";
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(page.Row(i)->gameObject()->activeSelf()) << i;

    // An index past the rows is ignored.
    page.list->SetEntry(5, 99, QuestEntryKind::Known);
    // Index 5 equals the number of rows, so it is the first one out of range. The call must not
    // grow the list.
    EXPECT_EQ(page.list->Entries.size(), 5u);
}

TEST_F(QuestListScreenTest, AnEmptyTableListsNothingAndSelectsNothing) {
    // No rows are declared before the start, so the residual table that this page reads has
    // nothing in it.
    content.Start();
    QuestPage page(false);
    page.Open();
    // Runs a frame on the open page, since the code that follows the focus must also cope with a
    // list that has no row.
    Player::Step();
    EXPECT_TRUE(page.list->Entries.empty());
    EXPECT_FALSE(page.list->FirstEntry);
    EXPECT_FALSE(page.list->LastEntry);
    EXPECT_FALSE(page.list->Selected);
    EXPECT_TRUE(page.announced.empty());
    // The panel is shown in answer to a selection, so without an announcement it stays hidden.
    EXPECT_FALSE(page.detail->gameObject()->activeSelf());
    const engine::Vector2 at = page.content->anchoredPosition();
    page.list->ScrollBy(0.5f, true);
    EXPECT_EQ(page.content->anchoredPosition(), at) << "nothing to scroll";
}

// Follows one page through its whole life: opening, a repeated selection, a focus change, the
// cancel input, hiding, reopening and FocusList. The size of page.announced is checked along the
// way, because a double announcement would show up only there.
TEST_F(QuestListScreenTest, OpeningSelectsTheFirstRowAndEachNewSelectionIsAnnouncedOnce) {
    MainContent();
    // The state behind the kinds announced below: 13 is under way, 11 is cleared, and 14 is
    // untouched and therefore unrevealed. It must be in place before the page opens and fills its
    // list.
    GameState::Collection.Register(13, false);
    GameState::Collection.Register(11, false);
    GameState::Collection.MarkCleared(11, false);
    QuestPage page;
    page.Open();
    EXPECT_EQ(page.announced, (Announced{{14, QuestEntryKind::Unrevealed}}));
    EXPECT_EQ(page.list->Selected, page.Row(0));
    EXPECT_EQ(orvane::SelectableNavigation::Instance()->CurrentSelection().get(), page.Row(0)->gameObjectPtr());
    EXPECT_TRUE(page.detail->gameObject()->activeSelf()) << "the first selection shows the panel";
    EXPECT_TRUE(page.list->InputMarkA->activeSelf());
    EXPECT_TRUE(page.list->InputMarkB->activeSelf());
    // Keeps hold of the frame itself. It is one object that is moved from row to row, so later
    // checks can ask it for its new parent.
    const auto frame = page.list->SelectionFrame;
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_EQ(frame->parent().get(), page.Row(0)->transformPtr());
    EXPECT_EQ(frame->GetSiblingIndex(), 0) << "drawn behind the row";
    EXPECT_EQ(frame->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));

    page.list->Select(page.Row(0));
    EXPECT_EQ(page.announced.size(), 1u) << "the selected row again";

    // The focus moves to the row of quest 11 (cleared).
    ui::EventSystem::current()->SetSelectedGameObject(page.Row(2)->gameObject());
    // The list picks up the focus change during the frame, not at the moment the event system is
    // told of it.
    Player::Step();
    EXPECT_EQ(page.list->Selected, page.Row(2));
    EXPECT_EQ(page.announced.back(), (std::pair<int32_t, int32_t>{11, QuestEntryKind::Cleared}));
    EXPECT_EQ(frame->parent().get(), page.Row(2)->transformPtr());

    // The cancel input gives the focus up.
    Tap(pad->buttonEast());
    EXPECT_FALSE(page.list->InputMarkA->activeSelf());
    EXPECT_FALSE(page.list->InputMarkB->activeSelf());
    ui::EventSystem::current()->SetSelectedGameObject(page.Row(3)->gameObject());
    Player::Step();
    EXPECT_EQ(page.list->Selected, page.Row(2)) << "focus changes no longer select";
    // Still the two announcements for quests 14 and 11. The focus on row 3 added none.
    EXPECT_EQ(page.announced.size(), 2u);

    // Hidden, then shown again: the refill announces the first row anew.
    page.page->SetActive(false);
    // Hiding forgets the selection. If it were kept, the first row could count as selected already
    // and the reopened page would announce nothing.
    EXPECT_FALSE(page.list->Selected);
    EXPECT_FALSE(page.Row(0)->gameObject()->activeSelf());
    EXPECT_FALSE(page.detail->gameObject()->activeSelf());
    page.Open();
    EXPECT_EQ(page.announced.size(), 3u);
    EXPECT_EQ(page.announced.back(), (std::pair<int32_t, int32_t>{14, QuestEntryKind::Unrevealed}));

    // FocusList announces the selected row again.
    page.list->Select(page.Row(3));
    page.screen->FocusList();
    // The count was 3 after reopening. Select adds the fourth and FocusList the fifth, although
    // the row is the same: FocusList does not stop at a row that is already selected, as Select
    // does.
    EXPECT_EQ(page.announced.size(), 5u);
    EXPECT_EQ(page.announced.back(), (std::pair<int32_t, int32_t>{13, QuestEntryKind::Current}));
}

TEST_F(QuestListScreenTest, TheSelectedRowIsKeptInViewByWholeRows) {
    ManyQuests(10);
    QuestPage page;
    page.Open();
    // A normalized position of 1 is the top and 0 the bottom. With r rows scrolled off above, the
    // position is 1 - r / 5.5.
    const float hidden = 10.0f - ViewHeight / RowHeight;  // 5.5 rows out of view
    const auto position = [&] { return page.scroll->verticalNormalizedPosition(); };
    ASSERT_FLOAT_EQ(position(), 1.0f);

    struct Case {
        int row;
        float expected;
        const char* why;
    };
    // The order matters, because each case starts from the position the previous one left. Row 7
    // ends at 8, and 8 - 4.5 puts the top of the view at 3.5, a position of about 0.364. Row 5
    // then lies inside 3.5 to 8 and moves nothing, while row 2 lies above and pulls the top up to
    // 2, about 0.636.
    const Case cases[] = {
        {3, 1.0f, "rows 0..4 are shown"},
        {7, 1.0f - 3.5f / hidden, "row 7 becomes the last row shown (rows 3.5 to 8)"},
        {5, 1.0f - 3.5f / hidden, "within the view"},
        {2, 1.0f - 2.0f / hidden, "row 2 becomes the first row shown"},
        {9, 0.0f, "the last row scrolls to the bottom"},
        {0, 1.0f, "the first row scrolls to the top"},
    };
    for (const Case& c : cases) {
        page.list->Select(page.Row(c.row));
        EXPECT_NEAR(position(), c.expected, 1e-4f) << c.why;
    }

    // With true the amount is a share of the normalized range: the last case left 1.0, so -0.25
    // gives 0.75.
    page.list->ScrollBy(-0.25f, true);
    EXPECT_NEAR(position(), 0.75f, 1e-4f);
    // With false the amount is a number of rows, divided by the ten rows in use and not by the 5.5
    // hidden ones: 0.75 - 2 / 10 = 0.55.
    page.list->ScrollBy(-2.0f, false);
    EXPECT_NEAR(position(), 0.55f, 1e-4f) << "two rows' share of ten";

    // A hidden scrollbar means the rows fit: nothing scrolls.
    page.scrollbar->gameObject()->SetActive(false);
    page.list->Select(page.Row(9));
    // Row 9 would otherwise have scrolled to 0, as in the cases above.
    EXPECT_NEAR(position(), 0.55f, 1e-4f);
}

TEST_F(QuestListScreenTest, RowsThatAllFitAreNeverScrolled) {
    // Four rows are 160 high in a view of 180, so nothing is out of view.
    ManyQuests(4);
    QuestPage page;
    page.Open();
    // Read after Open, which sizes and places the content itself. The raw position is compared
    // because a normalized one has no range to move in when nothing is hidden.
    const engine::Vector2 at = page.content->anchoredPosition();
    page.list->Select(page.Row(3));
    EXPECT_EQ(page.content->anchoredPosition(), at);
}

}  // namespace quest_list_screen_test
